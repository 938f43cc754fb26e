#pragma once
// Where the settings object's reads come from. On Linux that is the file's
// bytes as read into memory; on Windows it is the system's own profile
// functions over the file on disk, so a file reads there exactly as every
// other Windows program reads it.
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini/profile_document.h"

namespace zorvane {

// The value as UTF-8, at most 1023 characters, or nothing when the key (or
// its "=") is missing. document holds the bytes of the file at path.
std::optional<std::string> ReadSettingsValue(const std::string& path, const ProfileDocument& document,
                                             std::string_view section, std::string_view key);

// The reads of one phase are over: what the platform keeps of the file for
// them is let go (Wine's profile functions keep a parsed copy of the last
// files read, which for a large file is many times its size).
void EndSettingsReads(const std::string& path);

} // namespace zorvane
