// Reading through GetPrivateProfileStringW. The profile functions decode a
// file without a byte-order mark in the ANSI code page; such a value is
// turned back into the file's bytes, which are then taken as UTF-8 when
// they are valid UTF-8, as on Linux. Files with a mark come as Unicode.
#include <windows.h>

#include "core/text.h"

#include "platform/utf16_win32.h"

#include "settings/settings_source.h"

namespace zorvane {

namespace {

constexpr DWORD kValueBuffer = 1024; // 1023 characters and the terminator

std::wstring ProfileString(const std::wstring& section, const std::wstring& key, const wchar_t* fallback,
                           const std::wstring& path)
{
    wchar_t buffer[kValueBuffer];
    const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), fallback, buffer, kValueBuffer,
                                             path.c_str());
    return std::wstring(buffer, n);
}

std::string AnsiBytes(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, bytes.data(), n, nullptr, nullptr);
    return bytes;
}

} // namespace

std::optional<std::string> ReadSettingsValue(const std::string& path, const ProfileDocument& document,
                                             std::string_view section, std::string_view key)
{
    const std::wstring s = Widen(section);
    const std::wstring k = Widen(key);
    const std::wstring p = Widen(path);
    // The functions report a missing key only by giving the default: a key
    // is missing when two different defaults both come back.
    std::wstring value = ProfileString(s, k, L"\x01", p);
    if (value == L"\x01" && ProfileString(s, k, L"\x02", p) == L"\x02")
        return std::nullopt;
    if (document.encoding() == ProfileDocument::Encoding::Bytes) {
        std::string bytes = AnsiBytes(value);
        if (IsValidUtf8(bytes))
            return bytes;
    }
    return Narrow(value);
}

// All three names empty: the documented flush of the profile functions'
// cache. Nothing was written through them, so the file is not touched.
void EndSettingsReads(const std::string& path)
{
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Widen(path).c_str());
}

} // namespace zorvane
