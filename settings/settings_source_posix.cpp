/*
 * Settings reads are answered from the document passed in; the path is not used.
 */
#include "settings/settings_source.h"

namespace zorvane {

std::optional<std::string> ReadSettingsValue(const std::string&, const ProfileDocument& document,
                                             std::string_view section, std::string_view key)
{
    return document.Value(section, key);
}

// Reads here leave no profile cache to flush.
void EndSettingsReads(const std::string&)
{
}

} // namespace zorvane
