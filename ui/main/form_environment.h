#pragma once
// What the main window takes from its surroundings; tests replace each part.
#include <functional>
#include <string>

#include "clock.h"

namespace zorvane {

struct FormEnvironment {
    std::string iniPath;
    std::function<UtcTime()> utcNow;                     // the system's UTC time
    std::function<double()> dotsPerInchX;               // the screen's logical resolution
    std::function<void(const std::string&)> showError;  // the application's error box
};

// The real surroundings: the settings file beside the executable, the
// system clock, the primary screen and the application's error box.
FormEnvironment SystemEnvironment();

UtcTime SystemUtcTime();

} // namespace zorvane
