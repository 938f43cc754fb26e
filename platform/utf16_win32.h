#pragma once
// The program keeps texts and paths as UTF-8; the Windows calls it makes
// take UTF-16.
#include <string>
#include <string_view>

namespace zorvane {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace zorvane
