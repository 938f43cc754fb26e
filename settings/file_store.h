#pragma once
// Reading and replacing the settings file on disk.
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The file's bytes; nothing when it is missing, not a regular file, or
// cannot be read. Never blocks on a pipe or device.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's content at once: a temporary file beside it is written,
// flushed and renamed over it, keeping its permissions; a symbolic link keeps
// pointing at its target, which is the file replaced. When the folder takes
// no new file but the file itself is writable, the file is rewritten in
// place. Returns false, with the old file left as it was, on failure.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

} // namespace zorvane
