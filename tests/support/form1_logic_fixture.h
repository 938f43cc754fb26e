#pragma once
// TForm1 on a settings file in a temporary folder, with the fake view and a
// clock the test sets.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "window/form1.h"

#include "tests/support/fake_form1_view.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utc_at.h"

namespace zorvane::testing {

inline const std::string kZones =
    "[TimeZoneTable]\nTotal=4\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n3=+02 00\n";

class Form1Fixture {
public:
    FakeForm1View view;
    UtcTime now = At(12, 34, 56);
    std::shared_ptr<const ZoneRules> zoneRules; // none: no time-zone database
    std::vector<std::string> warnings;          // what went to standard error
    std::shared_ptr<const PlaceCatalog> places; // none: no place database

    std::string IniPath() const { return dir_.File("zorvane.INI"); }
    void WriteIni(const std::string& bytes) const { ASSERT_TRUE(WriteBytes(IniPath(), bytes)); }
    std::string ReadIni() const { return ReadBytes(IniPath()); }

    TForm1& Open() { return Open({IniPath(), IniPath()}); }
    TForm1& Open(SettingsPaths paths) { return Open(view, std::move(paths), {}); }
    TForm1& Open(Form1View& on, SettingsPaths paths, WindowShift shift);
    TForm1& form() { return *form_; }
    const Form1State& state() const { return form_->state(); }

    // A tick at the given time.
    void TickAt(const UtcTime& t);

    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::unique_ptr<TForm1> form_;
};

} // namespace zorvane::testing
