#pragma once
// The face's four values in the settings file's [Face] section, one row
// each. A file without the section gets none until the user makes a face
// choice.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/setting_rows.h"
#include "settings/settings_file.h"

namespace zorvane {

inline constexpr int kDesignSize = 100;  // percent of the design's pixels
inline constexpr int kSmallestSize = 50; // a stored size outside these reads as kDesignSize
inline constexpr int kLargestSize = 800;
inline constexpr std::int32_t kTwelveHours = 12;
inline constexpr std::int32_t kTwentyFourHours = 24;

struct FaceSettings {
    std::int32_t size = kDesignSize;       // percent; any value from kSmallestSize to kLargestSize is kept as it is
    std::int32_t hours = kTwentyFourHours; // 12 or 24
    bool seconds = true;
    bool date = false;
    bool TwelveHour() const { return hours == kTwelveHours; }
    bool operator==(const FaceSettings&) const = default;
};

using FaceSetting = SettingRow<FaceSettings>;

inline constexpr std::string_view kFaceSection = "Face";
inline constexpr std::array<std::int32_t, 2> kHourChoices{kTwelveHours, kTwentyFourHours};

// In the order they are read and written.
inline constexpr std::array<FaceSetting, 4> kFaceSettings{{
    {kFaceSection, "Size", &FaceSettings::size, SettingKind::Integer, kDesignSize, 1, {kSmallestSize, kLargestSize}},
    {kFaceSection, "Hours", &FaceSettings::hours, SettingKind::OneOf, kTwentyFourHours, 2, {}, kHourChoices},
    {kFaceSection, "Seconds", &FaceSettings::seconds, SettingKind::Boolean, 1, 3},
    {kFaceSection, "Date", &FaceSettings::date, SettingKind::Boolean, 0, 4},
}};

// The four values, or nothing when the file has none of the four keys.
std::optional<FaceSettings> ReadFaceSettings(const ProfileReader& file);

// The four writes, in the rows' order.
void WriteFaceSettings(ProfileWriter& file, const FaceSettings& values);

} // namespace zorvane
