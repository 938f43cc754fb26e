#pragma once
// The eight values the program owns in the settings file, described once:
// section, key, default and how a stored number maps to the value. Start-up
// reads and the close writes from this one description, each in its order.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace zorvane {

// Colors are 0x00BBGGRR; a value with its top bit set names a system color.
struct SavedSettings {
    std::int32_t top = 20;
    std::int32_t left = 20;
    bool onTop = false;
    bool titleBar = true;
    std::uint8_t appearance = 0;     // only the low 8 bits are kept
    std::int32_t area = 0;
    std::int32_t background = 0xFFFF00; // aqua
    std::int32_t text = 0;              // black
    bool operator==(const SavedSettings&) const = default;
};

enum class Setting { Top, Left, OnTop, TitleBar, Appearance, Area, Background, Text };

// How the stored number becomes the value.
enum class SettingKind {
    Integer,  // any 32-bit number
    OnlyOne,  // 1 is on, every other number off; written as 1 or 0
    Boolean,  // 0 is off, every other number on; written as "1" or "0"
    LowByte,  // its low 8 bits
};

struct SettingDescription {
    Setting id;
    std::string_view section;
    std::string_view key;
    SettingKind kind;
    std::int32_t fallback; // the stored number when the key is missing or unreadable
};

inline constexpr std::array<SettingDescription, 8> kSettingDescriptions{{
    {Setting::Top, "Settings", "Top", SettingKind::Integer, 20},
    {Setting::Left, "Settings", "Left", SettingKind::Integer, 20},
    {Setting::OnTop, "Settings", "OnTop", SettingKind::OnlyOne, 0},
    {Setting::TitleBar, "Settings", "TitleBar", SettingKind::Boolean, 1},
    {Setting::Appearance, "Settings", "Appearance", SettingKind::LowByte, 0},
    {Setting::Area, "Timezone", "Area", SettingKind::Integer, 0},
    {Setting::Background, "Colors", "Background", SettingKind::Integer, 0xFFFF00},
    {Setting::Text, "Colors", "Text", SettingKind::Integer, 0},
}};

constexpr const SettingDescription& Describe(Setting id) { return kSettingDescriptions[static_cast<int>(id)]; }

// Start-up reads one key at a time in this order; the zone table is read
// between the look and the title bar.
inline constexpr std::array<Setting, 8> kReadOrder{Setting::Top,        Setting::Left, Setting::OnTop,
                                                   Setting::Area,       Setting::Background, Setting::Text,
                                                   Setting::Appearance, Setting::TitleBar};
inline constexpr Setting kReadZonesBefore = Setting::TitleBar;

// The close writes in this order.
inline constexpr std::array<Setting, 8> kWriteOrder{Setting::Top,        Setting::Left, Setting::OnTop,
                                                    Setting::TitleBar,   Setting::Appearance, Setting::Area,
                                                    Setting::Background, Setting::Text};

// The value of one setting as the number the file stores, and back.
std::int32_t StoredNumber(const SavedSettings& values, Setting id);
void ApplyStoredNumber(SavedSettings& values, Setting id, std::int32_t number);

// Every value in the read order; loadZones runs at its place in that order.
SavedSettings ReadSettings(const ProfileReader& file, const std::function<void(const ProfileReader&)>& loadZones);

// The eight writes of the close, in their order.
void WriteSettings(ProfileWriter& file, const SavedSettings& values);

// The executable's path with its extension replaced by ".INI" (or ".INI"
// appended). The full path is kept whatever its length.
std::string MakeIniPath(std::string_view executablePath);

} // namespace zorvane
