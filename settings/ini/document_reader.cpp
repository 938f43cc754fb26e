/*
 * Serves text and integer reads from a document held in memory; a key that is present but empty
 * reads as empty text, not the fallback.
 */
#include "settings/ini/document_reader.h"

#include "settings/ini/profile_values.h"

namespace zorvane {

std::string DocumentReader::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return document_.Value(section, key).value_or(std::string(fallback));
}

std::int32_t DocumentReader::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    // Empty text parses to nothing, so missing and unreadable numbers both end at the fallback.
    return ParseProfileInteger(ReadString(section, key, "")).value_or(fallback);
}

} // namespace zorvane
