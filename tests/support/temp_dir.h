#pragma once
// A temporary folder for one test, removed with everything in it; files in
// and out as bytes. Standard library only, so every compiler builds it.
#include <filesystem>
#include <string>

namespace zorvane::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The bytes, or "<missing>" when the file cannot be read.
std::string ReadBytes(const std::string& path);
bool WriteBytes(const std::string& path, const std::string& bytes);

} // namespace zorvane::testing
