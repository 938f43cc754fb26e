/*
 * Writes a date as weekday, day and month, without the year, in the user's language. Only the
 * order of day and month is taken from the locale's short date pattern; the rest of the picture is
 * fixed by the length asked for. If Windows cannot format the date, the text of EnglishDate is
 * returned.
 */
#include "win32/locale_date_win32.h"

#include <windows.h>

#include <array>

#include "platform/utf16_win32.h"

namespace zorvane::win32 {

namespace {

// Whether the user's short dates put the month before the day.
bool MonthFirst()
{
    std::array<wchar_t, 80> pattern{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, pattern.data(),
                        static_cast<int>(pattern.size())) == 0)
        return false;
    const std::wstring p(pattern.data());
    const auto month = p.find(L'M');
    const auto day = p.find(L'd');
    // Pattern M/d/yyyy has M at 0 and d at 2, so the month leads; dd.MM.yyyy has d at 0 and M at
    // 3.
    return month != std::wstring::npos && day != std::wstring::npos && month < day;
}

} // namespace

std::string LocaleDate(const CalendarDate& date, DateLength length)
{
    const bool brief = length == DateLength::Short;
    const wchar_t* picture = MonthFirst() ? (brief ? L"ddd MMM d" : L"dddd MMMM d")
                                          : (brief ? L"ddd d MMM" : L"dddd d MMMM");
    SYSTEMTIME day{};
    day.wYear = static_cast<WORD>(date.year);
    day.wMonth = static_cast<WORD>(date.month);
    day.wDay = static_cast<WORD>(date.day);
    day.wDayOfWeek = static_cast<WORD>(date.weekday);
    std::array<wchar_t, 128> text{};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, picture, text.data(), static_cast<int>(text.size()),
                        nullptr) == 0)
        return EnglishDate(date, length);
    return Narrow(text.data());
}

} // namespace zorvane::win32
