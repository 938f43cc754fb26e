#pragma once
// The settings object: bound to the settings file's path, it serves the
// reads of one phase and collects its writes, which reach the disk together.
// The reads see the file as it was opened (on Windows, as it is on disk),
// not the writes collected since.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/zone_table.h"

#include "settings/ini/profile_document.h"

namespace zorvane {

class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::string& path);
};

// What the close handler needs of the file.
class ProfileWriter {
public:
    virtual ~ProfileWriter() = default;
    virtual void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) = 0;
    virtual void WriteBool(std::string_view section, std::string_view key, bool value) = 0;
};

class SettingsFile : public ProfileReader, public ProfileWriter {
public:
    explicit SettingsFile(std::string path);
    // Bound to path; while no file is there yet, the bytes of seedPath stand
    // in for it, so a first write keeps what that file holds, and the write
    // creates the file's missing folder: with the folders above it in the
    // program's own per-user place (a user's first close), else only the
    // file's own, so a mistyped name makes no tree of folders.
    SettingsFile(std::string path, const std::string& seedPath, bool userFolder);
    ~SettingsFile() override;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const override;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const override;

    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    void WriteBool(std::string_view section, std::string_view key, bool value) override;
    // value is ASCII: the profile's encoding is kept by writing no other.
    void WriteText(std::string_view section, std::string_view key, std::string_view value);

    // Writes what changed in one replacement of the file; an unchanged file
    // is not touched. Throws
    // SettingsWriteError, leaving the old file (and a file that could not be
    // read is never replaced).
    void Commit();

    const std::string& path() const { return path_; }

private:
    bool MakeFolder() const; // true when the folder is there to write in

    std::string path_;
    std::string readPath_; // the file the reads see: path_, or the seed while path_ is missing
    std::string original_;
    enum class Folders { None, Own, WithParents } folders_ = Folders::None; // what a write may make
    bool unreadable_ = false; // a file is there that could not be read: it is never replaced
    ProfileDocument document_;
};

} // namespace zorvane
