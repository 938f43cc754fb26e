#pragma once
// A zone's date in the user's language and order, as Windows gives them
// for the user's locale (GetDateFormatEx).
#include <string>

#include "window/face_format.h"

namespace zorvane::win32 {

std::string LocaleDate(const CalendarDate& date, DateLength length);

} // namespace zorvane::win32
