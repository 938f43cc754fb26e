#include "zones_command.h"

#include <chrono>
#include <cstdio>
#include <string_view>

#include "executable_path.h"
#include "messages.h"
#include "settings_file.h"
#include "system_zone_rules.h"
#include "zone_listing.h"

namespace zorvane {

bool AsksForZones(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--zones")
            return true;
    return false;
}

int PrintZones(const std::optional<std::string>& settingsFile)
{
    const std::optional<SettingsPaths> paths = SystemSettingsPaths(settingsFile);
    if (!paths) {
        std::fprintf(stderr, "%s.\n", std::string(messages::kOwnFileNotFound).c_str());
        return 1;
    }
    const SettingsFile file(paths->read); // read only: the listing writes nothing
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fputs(ZoneListing(file, paths->read, *SystemZoneRules(), now.count()).c_str(), stdout);
    return 0;
}

} // namespace zorvane
