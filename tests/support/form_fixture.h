#pragma once
// The Qt main window on a settings file in a temporary folder, with a
// clock, a screen resolution and an error box the test controls.
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "ui/main/form1_widget.h"
#include "tests/support/utc_at.h"

namespace zorvane::testing {

class FormFixture {
public:
    UtcTime now = At(12, 34, 56);
    double dpi = 96.0;
    std::vector<std::string> errors;

    QString IniPath() const { return dir_.filePath("zorvane.INI"); }

    void WriteIni(const QByteArray& bytes) const { QVERIFY(WriteFileBytes(IniPath(), bytes)); }
    QByteArray ReadIni() const { return ReadFileBytes(IniPath()); }

    Form1Widget& Open()
    {
        FormEnvironment env;
        env.settings = {IniPath().toStdString(), IniPath().toStdString()};
        env.utcNow = [this] { return now; };
        env.dotsPerInchX = [this] { return dpi; };
        env.showError = [this](const std::string& m) { errors.push_back(m); };
        form_ = std::make_unique<Form1Widget>(env);
        return *form_;
    }

    Form1Widget& form() { return *form_; }

    // Closes as the user does and lets the window go.
    void Close()
    {
        form_->close();
        form_.reset();
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Form1Widget> form_;
};

inline QString Face(const Form1Widget& f)
{
    return f.lblHour->text() + f.lblMin->text() + f.lblSec->text();
}

} // namespace zorvane::testing
