/*
 * Takes the defaults, the start-up reads and the close writes from the one table kSavedSettings,
 * so a changed row changes all three.
 */
#include "settings/settings_keys.h"

namespace zorvane {

SavedSettings::SavedSettings()
{
    ApplyDefaults(*this, kSavedSettings);
}

SavedSettings ReadSettings(const ProfileReader& file, const std::function<void(const ProfileReader&)>& loadZones)
{
    return ReadRows(file, kSavedSettings, kZoneTableReadStep, [&] { loadZones(file); });
}

void WriteSettings(ProfileWriter& file, const SavedSettings& values)
{
    WriteRows(file, kSavedSettings, values);
}

} // namespace zorvane
