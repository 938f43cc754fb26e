#pragma once
// A main window on a settings file in a temporary folder, with a clock,
// a screen resolution and an error box the test controls.
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "files.h"
#include "tform1.h"

namespace zorvane::testing {

inline UtcTime At(int hour, int minute, int second, int ms = 0)
{
    UtcTime t;
    t.wHour = static_cast<std::uint16_t>(hour);
    t.wMinute = static_cast<std::uint16_t>(minute);
    t.wSecond = static_cast<std::uint16_t>(second);
    t.wMilliseconds = static_cast<std::uint16_t>(ms);
    return t;
}

class FormFixture {
public:
    UtcTime now = At(12, 34, 56);
    double dpi = 96.0;
    std::vector<std::string> errors;

    QString IniPath() const { return dir_.filePath("zorvane.INI"); }

    void WriteIni(const QByteArray& bytes) const { QVERIFY(WriteFileBytes(IniPath(), bytes)); }
    QByteArray ReadIni() const { return ReadFileBytes(IniPath()); }

    TForm1& Open()
    {
        FormEnvironment env;
        env.iniPath = IniPath().toStdString();
        env.utcNow = [this] { return now; };
        env.dotsPerInchX = [this] { return dpi; };
        env.showError = [this](const std::string& m) { errors.push_back(m); };
        form_ = std::make_unique<TForm1>(env);
        return *form_;
    }

    TForm1& form() { return *form_; }

    // Closes as the user does and lets the window go.
    void Close()
    {
        form_->close();
        form_.reset();
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

inline QString Face(const TForm1& f)
{
    return f.lblHour->text() + f.lblMin->text() + f.lblSec->text();
}

} // namespace zorvane::testing
