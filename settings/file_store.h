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
// no new file (no right to write in it) but the file itself is writable,
// the file is rewritten in place; where no temporary file can be made for
// any other reason, the write fails. Returns false, with the old file left
// as it was and no temporary file beside it, on failure.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

// The file a write to path replaces, as the system finds it: symbolic links
// at the end followed (a dangling one names the file it would create), and
// the folder resolved as opening the file resolves it (its links and ".."
// parts), when it is there. Two names of one file give one path. POSIX
// only.
std::string ResolvedTarget(const std::string& path);

// Nothing at all is at path (a dangling symbolic link counts as nothing: a
// write creates the file it names).
bool IsMissing(const std::string& path);

// Whether a settings file at path can be kept (POSIX only; Windows decides
// in settings_paths_win32): it is a regular file that can
// be read and replaced (or rewritten in place), or it is missing and its
// folder takes new files. The same tests ReplaceFileContents makes.
bool CanKeepSettingsAt(const std::string& path);

// Creates the folder and any missing folders above it, each for its owner
// only (0700), as the XDG rules ask of configuration folders. True when the
// folder is there afterwards.
bool CreateFolders(const std::string& folder);
// The folder alone, when the one above it is there.
bool CreateFolder(const std::string& folder);

} // namespace zorvane
