/*
 * Gathers the real clock, screen, error box and zone data into one FormEnvironment for the main
 * window. Clock and resolution go in as functions, so they are read at each call.
 */
#include "ui/main/form_environment.h"

#include <QGuiApplication>
#include <QScreen>

#include "zones/system_zone_rules.h"
#include "zones/tzdata_places.h"
#include "zones/utc_clock.h"

#include "ui/main/error_box.h"

namespace zorvane {

FormEnvironment SystemEnvironment(SettingsPaths settings)
{
    FormEnvironment env;
    env.settings = std::move(settings);
    env.utcNow = SystemUtcTime;
    env.dotsPerInchX = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen there is nothing to ask, and 96 dots per inch is assumed.
        return screen ? screen->logicalDotsPerInchX() : 96.0;
    };
    env.showError = [](const std::string& text) { ShowErrorBox(text); };
    env.zoneRules = SystemZoneRules();
    env.places = TzdataPlaces(); // read when the dialog first opens
    return env;
}

} // namespace zorvane
