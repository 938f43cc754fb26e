#pragma once
// The eight values the program owns in the settings file, one row each.
// Start-up reads and the close writes from these rows, each in its order.
#include <array>
#include <cstdint>
#include <functional>

#include "settings/setting_rows.h"
#include "settings/settings_file.h"

namespace zorvane {

// Colors are 0x00BBGGRR; a value with its top bit set names a system color.
struct SavedSettings {
    SavedSettings(); // every value its default, from the rows below
    std::int32_t top{};
    std::int32_t left{};
    bool onTop{};
    bool titleBar{};
    std::uint8_t appearance{}; // only the low 8 bits are kept
    std::int32_t area{};
    std::int32_t background{};
    std::int32_t text{};
    bool operator==(const SavedSettings&) const = default;
};

using SavedSetting = SettingRow<SavedSettings>;

// In the order the close writes them. Start-up reads by the read steps,
// with the zone table read at its own step, between the look and the title
// bar.
inline constexpr int kZoneTableReadStep = 8;
inline constexpr std::array<SavedSetting, 8> kSavedSettings{{
    {"Settings", "Top", &SavedSettings::top, SettingKind::Integer, 20, 1},
    {"Settings", "Left", &SavedSettings::left, SettingKind::Integer, 20, 2},
    {"Settings", "OnTop", &SavedSettings::onTop, SettingKind::OnlyOne, 0, 3},
    {"Settings", "TitleBar", &SavedSettings::titleBar, SettingKind::Boolean, 1, 9},
    {"Settings", "Appearance", &SavedSettings::appearance, SettingKind::LowByte, 0, 7},
    {"Timezone", "Area", &SavedSettings::area, SettingKind::Integer, 0, 4},
    {"Colors", "Background", &SavedSettings::background, SettingKind::Integer, 0xFFFF00, 5}, // aqua
    {"Colors", "Text", &SavedSettings::text, SettingKind::Integer, 0, 6},                    // black
}};

// Every value in the read order; loadZones runs at its place in that order.
SavedSettings ReadSettings(const ProfileReader& file, const std::function<void(const ProfileReader&)>& loadZones);

// The eight writes of the close, in their order.
void WriteSettings(ProfileWriter& file, const SavedSettings& values);

} // namespace zorvane
