#pragma once
// The face's four values in the settings file's [Face] section, described
// once: key, default, and how a stored number maps to the value. A file
// without the section gets none until the user makes a face choice.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/settings_file.h"

namespace zorvane {

inline constexpr int kDesignSize = 100;   // percent of the design's pixels
inline constexpr int kSmallestSize = 50;  // a stored size outside these reads as kDesignSize
inline constexpr int kLargestSize = 800;

struct FaceSettings {
    int size = kDesignSize;  // percent; any value from kSmallestSize to kLargestSize is kept as it is
    bool twelveHour = false; // stored as Hours=12, any other number is 24
    bool seconds = true;
    bool date = false;
    bool operator==(const FaceSettings&) const = default;
};

enum class FaceSetting { Size, Hours, Seconds, Date };

struct FaceSettingDescription {
    FaceSetting id;
    std::string_view key;
    std::int32_t fallback; // the stored number when the key is missing or unreadable
};

inline constexpr std::string_view kFaceSection = "Face";

// In the order they are read and written.
inline constexpr std::array<FaceSettingDescription, 4> kFaceSettingDescriptions{{
    {FaceSetting::Size, "Size", kDesignSize},
    {FaceSetting::Hours, "Hours", 24},
    {FaceSetting::Seconds, "Seconds", 1},
    {FaceSetting::Date, "Date", 0},
}};

std::int32_t StoredNumber(const FaceSettings& values, FaceSetting id);
void ApplyStoredNumber(FaceSettings& values, FaceSetting id, std::int32_t number);

// The four values, or nothing when the file has none of the four keys.
std::optional<FaceSettings> ReadFaceSettings(const ProfileReader& file);

// The four writes, in their order: Size and Hours as integers, Seconds and
// Date as booleans.
void WriteFaceSettings(ProfileWriter& file, const FaceSettings& values);

} // namespace zorvane
