#pragma once
// The program's settings: keys, defaults, and the order in which they are
// read at start-up and written at close.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings_file.h"

namespace zorvane {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::int32_t fallback;
};

namespace keys {
inline constexpr SettingKey Top{"Settings", "Top", 20};
inline constexpr SettingKey Left{"Settings", "Left", 20};
inline constexpr SettingKey OnTop{"Settings", "OnTop", 0};
inline constexpr SettingKey TitleBar{"Settings", "TitleBar", 1};
inline constexpr SettingKey Appearance{"Settings", "Appearance", 0};
inline constexpr SettingKey Area{"Timezone", "Area", 0};
inline constexpr SettingKey Background{"Colors", "Background", 0xFFFF00}; // aqua
inline constexpr SettingKey Text{"Colors", "Text", 0};                    // black
} // namespace keys

// Colors are 0x00BBGGRR; a negative value names a system color.
struct StartupSettings {
    std::int32_t top = keys::Top.fallback;
    std::int32_t left = keys::Left.fallback;
    bool onTop = false;
    std::int32_t area = keys::Area.fallback;
    std::int32_t background = keys::Background.fallback;
    std::int32_t text = keys::Text.fallback;
    std::uint8_t appearance = 0;
    bool titleBar = true;
};

// Reads every start-up value in its order; the zone table is loaded through
// loadZones between the look and the title bar, as the window expects.
StartupSettings ReadStartupSettings(const ProfileReader& file,
                                    const std::function<void(const ProfileReader&)>& loadZones);

struct ClosingSettings {
    std::int32_t top = 0;
    std::int32_t left = 0;
    bool onTop = false;
    bool titleBar = true;
    std::uint8_t appearance = 0;
    std::int32_t area = 0;
    std::int32_t background = 0; // already plain RGB
    std::int32_t text = 0;
};

// The eight writes of the close, in their order.
void WriteClosingSettings(ProfileWriter& file, const ClosingSettings& values);

// The executable's path with its extension replaced by ".INI" (or ".INI"
// appended). The full path is kept whatever its length.
std::string MakeIniPath(std::string_view executablePath);

} // namespace zorvane
