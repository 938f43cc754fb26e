#pragma once
// The folder a path's file is in, by the path's text alone: the one rule
// for every place that needs it (the settings file's folder, the
// executable's, the folder a replacement goes in).
#include <string>
#include <string_view>

namespace zorvane {

// The characters that separate a path's parts: Windows takes both slashes.
#ifdef _WIN32
inline constexpr bool kBackslashSeparates = true;
#else
inline constexpr bool kBackslashSeparates = false;
#endif

// "a/b/c" gives "a/b" and "a//c" "a"; a name alone gives "."; a file in
// the root gives the root ("/", and on Windows "C:\" or "\"), never the
// drive alone ("C:", which names that drive's current folder).
template <class Char>
std::basic_string<Char> FolderOf(std::basic_string_view<Char> path)
{
    const Char separators[] = {Char('/'), Char(kBackslashSeparates ? '\\' : '/'), Char(0)};
    const std::size_t slash = path.find_last_of(separators);
    if (slash == std::basic_string_view<Char>::npos)
        return std::basic_string<Char>(1, Char('.'));
    const std::size_t end = path.find_last_not_of(separators, slash);
    if (end == std::basic_string_view<Char>::npos)
        return std::basic_string<Char>(path.substr(0, 1));
    const bool driveOnly = kBackslashSeparates && end == 1 && path[1] == Char(':');
    return std::basic_string<Char>(path.substr(0, driveOnly ? end + 2 : end + 1));
}

inline std::string FolderOf(std::string_view path)
{
    return FolderOf<char>(path);
}
inline std::wstring FolderOf(std::wstring_view path)
{
    return FolderOf<wchar_t>(path);
}

} // namespace zorvane
