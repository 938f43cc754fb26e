#pragma once
// What the Qt main window takes from its surroundings; tests replace each part.
#include <functional>
#include <string>

#include "clock.h"
#include "geometry.h"
#include "settings_paths.h"

namespace zorvane {

struct FormEnvironment {
    SettingsPaths settings;
    std::function<UtcTime()> utcNow;                  // the system's UTC time
    std::function<double()> dotsPerInchX;             // the screen's logical resolution
    std::function<void(const std::string&)> showError; // the application's error box
    WindowShift placeShift{};                         // from the saved place, at start-up
};

// The real surroundings for the given settings files: the system clock, the
// primary screen and the application's error box.
FormEnvironment SystemEnvironment(SettingsPaths settings);

} // namespace zorvane
