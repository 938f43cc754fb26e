/*
 * Gives a test a private folder that lasts as long as its TempFolder object, and helpers that read
 * or write a file's exact bytes.
 */
#pragma once
// A private folder and whole files for the Windows tests (paths in UTF-8).
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zorvane::testing {

class TempFolder {
public:
    TempFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        // The process id keeps apart tests running at once, the tick count folders made at
        // different times.
        path_ = std::filesystem::path(base) /
                (L"zorvane-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        // Windows refuses to delete read-only files, so attributes are reset before the removal;
        // the error code keeps remove_all from throwing here.
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // name is UTF-8.
    std::filesystem::path Path(const char* name) const
    {
        // As char8_t the bytes are taken as UTF-8, not in the system's code page.
        const std::string_view n(name);
        return path_ / std::u8string(n.begin(), n.end());
    }
    std::string Utf8(const char* name) const { return AsUtf8(Path(name)); }
    const std::filesystem::path& folder() const { return path_; }

    static std::string AsUtf8(const std::filesystem::path& p)
    {
        const std::u8string s = p.u8string();
        return std::string(s.begin(), s.end());
    }

private:
    std::filesystem::path path_;
};

// An unopenable file gives a marker text, which tells it from an empty one.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes with this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace zorvane::testing
