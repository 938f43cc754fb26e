/*
 * Builds the form around the fixture's clock and warning list, then ticks it by direct calls.
 */
#include "tests/support/form1_logic_fixture.h"

namespace zorvane::testing {

TForm1& Form1Fixture::Open(Form1View& on, SettingsPaths paths, WindowShift shift)
{
    // The lambdas hold this, so the fixture must not move or die before the form's last callback.
    form_ = std::make_unique<TForm1>(on, Form1Environment{std::move(paths),
                                                          [this] { return now; },
                                                          zoneRules,
                                                          [this](const std::string& line) { warnings.push_back(line); },
                                                          shift,
                                                          {},
                                                          places});
    form_->FormCreate();
    return *form_;
}

void Form1Fixture::TickAt(const UtcTime& t)
{
    // Set first, so that a clock read during the tick gets t.
    now = t;
    form_->Timer1Timer();
}

} // namespace zorvane::testing
