#pragma once
// A zone's date in the user's language and order, as the desktop's locale
// gives them: "Fri 18 Dec", "Fri Dec 18", "Fr. 18 Dez.".
#include <string>

#include "window/face_format.h"

namespace zorvane {

std::string LocaleDate(const CalendarDate& date, DateLength length);

} // namespace zorvane
