#include "settings_keys.h"

namespace zorvane {

namespace {
std::int32_t Read(const ProfileReader& file, const SettingKey& k)
{
    return file.ReadInteger(k.section, k.key, k.fallback);
}
void Write(ProfileWriter& file, const SettingKey& k, std::int32_t value)
{
    file.WriteInteger(k.section, k.key, value);
}
} // namespace

StartupSettings ReadStartupSettings(const ProfileReader& file,
                                    const std::function<void(const ProfileReader&)>& loadZones)
{
    StartupSettings s;
    s.top = Read(file, keys::Top);
    s.left = Read(file, keys::Left);
    s.onTop = Read(file, keys::OnTop) == 1;
    s.area = Read(file, keys::Area);
    s.background = Read(file, keys::Background);
    s.text = Read(file, keys::Text);
    s.appearance = static_cast<std::uint8_t>(Read(file, keys::Appearance) & 0xFF);
    loadZones(file);
    s.titleBar = Read(file, keys::TitleBar) != 0;
    return s;
}

void WriteClosingSettings(ProfileWriter& file, const ClosingSettings& v)
{
    Write(file, keys::Top, v.top);
    Write(file, keys::Left, v.left);
    Write(file, keys::OnTop, v.onTop ? 1 : 0);
    file.WriteBool(keys::TitleBar.section, keys::TitleBar.key, v.titleBar);
    Write(file, keys::Appearance, v.appearance);
    Write(file, keys::Area, v.area);
    Write(file, keys::Background, v.background);
    Write(file, keys::Text, v.text);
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
