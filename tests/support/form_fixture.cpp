/*
 * Ties the window's callbacks to the fixture's fields, so a test steers an open window by changing
 * now or dpi.
 */
#include "tests/support/form_fixture.h"

namespace zorvane::testing {

Form1Widget& FormFixture::Open()
{
    FormEnvironment env;
    env.settings = {IniPath().toStdString(), IniPath().toStdString()};
    env.utcNow = [this] { return now; };
    env.dotsPerInchX = [this] { return dpi; };
    env.showError = [this](const std::string& m) { errors.push_back(m); };
    env.zoneRules = zoneRules;
    env.places = places;
    form_ = std::make_unique<Form1Widget>(env);
    return *form_;
}

void FormFixture::Close()
{
    // Closing comes first, so the window handles its close event before it is destroyed.
    form_->close();
    form_.reset();
}

QString Face(const Form1Widget& f)
{
    return f.lblHour->text() + f.lblMin->text() + f.lblSec->text();
}

} // namespace zorvane::testing
