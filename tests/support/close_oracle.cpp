/*
 * Builds the file a close should leave: the old document with the program's own values copied in
 * from the new one. Comparing the result with the new file's bytes then shows any other change.
 */
#include "tests/support/close_oracle.h"

#include <string>

#include "settings/face_settings.h"
#include "settings/ini/document_reader.h"
#include "settings/ini/profile_document.h"
#include "settings/settings_keys.h"

namespace zorvane::testing {

QByteArray ExpectedAfterClose(const QByteArray& before, const QByteArray& after)
{
    const ProfileDocument written(std::string(after.constData(), static_cast<std::size_t>(after.size())));
    ProfileDocument expected(std::string(before.constData(), static_cast<std::size_t>(before.size())));
    // Copies one value and tells whether the new file has it. A missing one makes the caller
    // return a message naming the key, which then stands in the failed comparison.
    const auto take = [&](std::string_view section, std::string_view key) {
        const auto value = written.Value(section, key);
        if (value)
            expected.SetValue(section, key, *value);
        return value.has_value();
    };
    // These go in first, as the face check below reads the expected document, not the new file.
    for (const SavedSetting& k : kSavedSettings) {
        if (!take(k.section, k.key))
            return "<no " + QByteArray(k.key.data(), static_cast<qsizetype>(k.key.size())) + " written>";
    }
    // The face's section is the program's too once the file has one.
    if (ReadFaceSettings(DocumentReader(expected)))
        for (const FaceSetting& k : kFaceSettings)
            if (!take(kFaceSection, k.key))
                return "<no face " + QByteArray(k.key.data(), static_cast<qsizetype>(k.key.size())) + " written>";
    const std::string bytes = expected.Bytes();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace zorvane::testing
