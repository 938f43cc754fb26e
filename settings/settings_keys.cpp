#include "settings/settings_keys.h"

#include "settings/settings_paths.h"

namespace zorvane {

std::int32_t StoredNumber(const SavedSettings& v, Setting id)
{
    switch (id) {
    case Setting::Top: return v.top;
    case Setting::Left: return v.left;
    case Setting::OnTop: return v.onTop ? 1 : 0;
    case Setting::TitleBar: return v.titleBar ? 1 : 0;
    case Setting::Appearance: return v.appearance;
    case Setting::Area: return v.area;
    case Setting::Background: return v.background;
    case Setting::Text: return v.text;
    }
    return 0;
}

void ApplyStoredNumber(SavedSettings& v, Setting id, std::int32_t n)
{
    switch (id) {
    case Setting::Top: v.top = n; break;
    case Setting::Left: v.left = n; break;
    case Setting::OnTop: v.onTop = n == 1; break;
    case Setting::TitleBar: v.titleBar = n != 0; break;
    case Setting::Appearance: v.appearance = static_cast<std::uint8_t>(n & 0xFF); break;
    case Setting::Area: v.area = n; break;
    case Setting::Background: v.background = n; break;
    case Setting::Text: v.text = n; break;
    }
}

SavedSettings ReadSettings(const ProfileReader& file, const std::function<void(const ProfileReader&)>& loadZones)
{
    SavedSettings values;
    for (const Setting id : kReadOrder) {
        if (id == kReadZonesBefore)
            loadZones(file);
        const SettingDescription& d = Describe(id);
        ApplyStoredNumber(values, id, file.ReadInteger(d.section, d.key, d.fallback));
    }
    return values;
}

void WriteSettings(ProfileWriter& file, const SavedSettings& values)
{
    for (const Setting id : kWriteOrder) {
        const SettingDescription& d = Describe(id);
        const std::int32_t n = StoredNumber(values, id);
        if (d.kind == SettingKind::Boolean)
            file.WriteBool(d.section, d.key, n != 0);
        else
            file.WriteInteger(d.section, d.key, n);
    }
}

SettingsPaths BesideExecutable(std::string_view executablePath)
{
    std::string path = MakeIniPath(executablePath);
    return {path, path};
}

std::string MakeIniPath(std::string_view executablePath)
{
    std::string path(executablePath);
    const std::size_t nameStart = path.find_last_of("/\\") + 1; // npos + 1 == 0
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot >= nameStart)
        path.erase(dot);
    return path + ".INI";
}

} // namespace zorvane
