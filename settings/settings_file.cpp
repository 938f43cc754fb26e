/*
 * Holds one settings file in memory between its opening and its save. A constructor loads the
 * bytes into original_ and parses them into document_; the Write methods change only document_,
 * and Commit compares the two to decide whether the disk is touched. Reads pass both readPath_ and
 * document_ on, and the destructor ends them for that same path.
 */
#include "settings/settings_file.h"

#include "core/messages.h"

#include "settings/file_store.h"
#include "settings/folder_of.h"
#include "settings/ini/profile_values.h"
#include "settings/settings_source.h"

namespace zorvane {

SettingsWriteError::SettingsWriteError(const std::string& path) : std::runtime_error(messages::CannotWrite(path))
{
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), readPath_(path_)
{
    if (auto bytes = ReadWholeFile(path_))
        original_ = std::move(*bytes);
    else
        unreadable_ = !IsMissing(path_);
    document_ = ProfileDocument(original_);
}

SettingsFile::SettingsFile(std::string path, const std::string& seedPath, bool userFolder)
    : path_(std::move(path)), readPath_(path_), folders_(userFolder ? Folders::WithParents : Folders::Own)
{
    if (auto bytes = ReadWholeFile(path_)) {
        original_ = std::move(*bytes);
        document_ = ProfileDocument(original_);
    } else if (!IsMissing(path_)) {
        unreadable_ = true;
    } else if (seedPath != path_) {
        // original_ stays empty: the file does not exist, so it is written
        document_ = ProfileDocument(ReadWholeFile(seedPath).value_or(std::string()));
        // The platform may read from disk instead of from document_, so the path has to name the
        // seed too while path_ has no file.
        readPath_ = seedPath;
    }
}

SettingsFile::~SettingsFile()
{
    EndSettingsReads(readPath_);
}

std::string SettingsFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return ReadSettingsValue(readPath_, document_, section, key).value_or(std::string(fallback));
}

std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const
{
    return ParseProfileInteger(ReadString(section, key, "")).value_or(fallback);
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    document_.SetValue(section, key, std::to_string(value));
}

void SettingsFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    document_.SetValue(section, key, value ? "1" : "0");
}

void SettingsFile::WriteText(std::string_view section, std::string_view key, std::string_view value)
{
    document_.SetValue(section, key, value);
}

bool SettingsFile::MakeFolder() const
{
    const std::string folder = FolderOf(path_);
    switch (folders_) {
    case Folders::WithParents: return CreateFolders(folder);
    case Folders::Own: return CreateFolder(folder);
    case Folders::None: break;
    }
    // Folders::None makes and checks nothing, so a missing folder shows only when the replacement
    // itself fails.
    return true;
}

void SettingsFile::Commit()
{
    std::string bytes = document_.Bytes();
    // An unreadable file left original_ empty, so equal bytes prove nothing there: Commit goes on
    // and throws even when no value was written.
    if (bytes == original_ && !unreadable_)
        return;
    // A file that is there but could not be read would lose what it holds.
    if (unreadable_ || !MakeFolder() || !ReplaceFileContents(path_, bytes))
        throw SettingsWriteError(path_);
    // The saved bytes become the new baseline, so a second Commit without changes writes nothing;
    // after a throw the old baseline stays and the changes still count as unsaved.
    original_ = std::move(bytes);
}

} // namespace zorvane
