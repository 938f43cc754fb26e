#include "settings/face_settings.h"

namespace zorvane {

namespace {

// A profile reading gives its fallback for a missing key: a key that gives
// back each of two different fallbacks is not there.
bool HasKey(const ProfileReader& file, std::string_view key)
{
    return file.ReadString(kFaceSection, key, "0") != "0" || file.ReadString(kFaceSection, key, "1") != "1";
}

} // namespace

std::optional<FaceSettings> ReadFaceSettings(const ProfileReader& file)
{
    bool any = false;
    for (const FaceSetting& row : kFaceSettings)
        any = any || HasKey(file, row.key);
    if (!any)
        return std::nullopt;
    FaceSettings values;
    for (const FaceSetting& row : kFaceSettings) // one number each, read in the rows' order
        ApplyStoredNumber(values, row, file.ReadInteger(row.section, row.key, row.fallback));
    return values;
}

void WriteFaceSettings(ProfileWriter& file, const FaceSettings& values)
{
    WriteRows(file, kFaceSettings, values);
}

} // namespace zorvane
