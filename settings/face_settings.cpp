#include "settings/face_settings.h"

namespace zorvane {

namespace {

constexpr std::int32_t kTwelveHours = 12;

// A profile reading gives its fallback for a missing key: a key that gives
// back each of two different fallbacks is not there.
bool HasKey(const ProfileReader& file, std::string_view key)
{
    return file.ReadString(kFaceSection, key, "0") != "0" || file.ReadString(kFaceSection, key, "1") != "1";
}

} // namespace

std::int32_t StoredNumber(const FaceSettings& v, FaceSetting id)
{
    switch (id) {
    case FaceSetting::Size: return v.size;
    case FaceSetting::Hours: return v.twelveHour ? kTwelveHours : 24;
    case FaceSetting::Seconds: return v.seconds ? 1 : 0;
    case FaceSetting::Date: return v.date ? 1 : 0;
    }
    return 0;
}

void ApplyStoredNumber(FaceSettings& v, FaceSetting id, std::int32_t n)
{
    switch (id) {
    case FaceSetting::Size: v.size = n >= kSmallestSize && n <= kLargestSize ? n : kDesignSize; break;
    case FaceSetting::Hours: v.twelveHour = n == kTwelveHours; break;
    case FaceSetting::Seconds: v.seconds = n != 0; break;
    case FaceSetting::Date: v.date = n != 0; break;
    }
}

std::optional<FaceSettings> ReadFaceSettings(const ProfileReader& file)
{
    FaceSettings values;
    bool any = false;
    for (const FaceSettingDescription& d : kFaceSettingDescriptions) {
        any = any || HasKey(file, d.key);
        ApplyStoredNumber(values, d.id, file.ReadInteger(kFaceSection, d.key, d.fallback));
    }
    if (!any)
        return std::nullopt;
    return values;
}

void WriteFaceSettings(ProfileWriter& file, const FaceSettings& values)
{
    for (const FaceSettingDescription& d : kFaceSettingDescriptions) {
        const std::int32_t n = StoredNumber(values, d.id);
        if (d.id == FaceSetting::Seconds || d.id == FaceSetting::Date)
            file.WriteBool(kFaceSection, d.key, n != 0);
        else
            file.WriteInteger(kFaceSection, d.key, n);
    }
}

} // namespace zorvane
