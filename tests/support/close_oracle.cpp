#include "tests/support/close_oracle.h"

#include <string>

#include "settings/ini/profile_document.h"
#include "settings/settings_keys.h"

namespace zorvane::testing {

QByteArray ExpectedAfterClose(const QByteArray& before, const QByteArray& after)
{
    const ProfileDocument written(std::string(after.constData(), static_cast<std::size_t>(after.size())));
    ProfileDocument expected(std::string(before.constData(), static_cast<std::size_t>(before.size())));
    for (const SavedSetting& k : kSavedSettings) {
        const auto value = written.Value(k.section, k.key);
        if (!value)
            return "<no " + QByteArray(k.key.data(), static_cast<qsizetype>(k.key.size())) + " written>";
        expected.SetValue(k.section, k.key, *value);
    }
    const std::string bytes = expected.Bytes();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace zorvane::testing
