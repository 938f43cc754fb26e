#pragma once
// The Qt main window on a settings file in a temporary folder, with a
// clock, a screen resolution and an error box the test controls.
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "ui/main/form1_widget.h"

#include "tests/support/files.h"
#include "tests/support/utc_at.h"

namespace zorvane::testing {

class FormFixture {
public:
    UtcTime now = At(12, 34, 56);
    double dpi = 96.0;
    std::vector<std::string> errors;
    std::shared_ptr<const ZoneRules> zoneRules; // none: fixed offsets only
    std::shared_ptr<const PlaceCatalog> places; // none: no place database

    QString IniPath() const { return dir_.filePath("zorvane.INI"); }

    void WriteIni(const QByteArray& bytes) const { QVERIFY(WriteFileBytes(IniPath(), bytes)); }
    QByteArray ReadIni() const { return ReadFileBytes(IniPath()); }

    Form1Widget& Open();

    Form1Widget& form() { return *form_; }

    // Closes as the user does and lets the window go.
    void Close();

private:
    QTemporaryDir dir_;
    std::unique_ptr<Form1Widget> form_;
};

QString Face(const Form1Widget& f);

} // namespace zorvane::testing
