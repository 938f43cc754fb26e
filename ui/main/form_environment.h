#pragma once
// What the Qt main window takes from its surroundings; tests replace each part.
#include <functional>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/place_catalog.h"
#include "core/zone_rules.h"

#include "settings/settings_paths.h"

#include "window/geometry.h"

namespace zorvane {

struct FormEnvironment {
    SettingsPaths settings;
    std::function<UtcTime()> utcNow;                   // the system's UTC time
    std::function<double()> dotsPerInchX;              // the screen's logical resolution
    std::function<void(const std::string&)> showError; // the application's error box
    std::shared_ptr<const ZoneRules> zoneRules;        // the time-zone database; none: fixed offsets only
    WindowShift placeShift{};                          // from the saved place, at start-up
    std::shared_ptr<const PlaceCatalog> places;        // what "&New Place..." offers; none: no database
};

// The real surroundings for the given settings files: the system clock, the
// primary screen, the application's error box and the system's time-zone
// database.
FormEnvironment SystemEnvironment(SettingsPaths settings);

} // namespace zorvane
