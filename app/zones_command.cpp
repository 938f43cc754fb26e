/*
 * Resolves which settings file to read, takes the time once and lets ZoneListing make the text, so
 * the result carries either a listing or an error message.
 */
#include "app/zones_command.h"

#include <chrono>

#include "core/messages.h"

#include "settings/settings_file.h"

#include "zones/system_zone_rules.h"

#include "app/executable_path.h"
#include "app/zone_listing.h"

namespace zorvane {

EarlyExit ZonesListing(const std::optional<std::string>& settingsFile)
{
    const std::optional<SettingsPaths> paths = SystemSettingsPaths(settingsFile);
    // Without a path nothing is opened, and the message goes in the last field.
    if (!paths)
        return {kExitFailure, "", std::string(messages::kOwnFileNotFound) + ".\n"};
    const SettingsFile file(paths->read); // read only: the listing writes nothing
    // The cast drops the fraction of the second.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return {kExitSuccess, ZoneListing(file, paths->read, *SystemZoneRules(), now.count()), ""};
}

} // namespace zorvane
