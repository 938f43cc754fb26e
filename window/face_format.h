#pragma once
// The texts of the face in the user's format: 24 or 12 hours, with or
// without seconds, and the shown zone's date. One place computes them for
// the face, the screen reader and the rows of more places.
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/real6.h"

#include "settings/face_settings.h"

namespace zorvane {

// The digit labels' texts: "07:" "05:" "09" at 24 hours with seconds,
// "7:" "05:" "09 PM" at 12 hours, and without seconds "07:" "05" (the
// second label unused) or "7:" "05" " PM" (the second label holds the
// half of the day).
FaceTexts FaceTextsFor(const HourMinute& local, int second, const FaceSettings& face);

// Every text the hour and the minute labels show in a day of this format,
// each once, in the order the day shows them: a view can make them ready
// ahead, so that no minute pays for a text new to it.
struct DayTexts {
    std::vector<std::string> hours;
    std::vector<std::string> minutes;
    bool operator==(const DayTexts&) const = default;
};
DayTexts DayTextsFor(const FaceSettings& face);

// What follows the minute on the minute label: a colon when seconds follow.
inline const char* MinuteMark(const FaceSettings& face)
{
    return face.seconds ? ":" : "";
}

// " AM" or " PM" at 12 hours (hour 0 is 12 AM, midnight), else nothing.
std::string HalfOfDay(int hour, bool twelveHour);

// One place's time in a short row: "04:05", or "4:05 AM" at 12 hours.
std::string ShortClockText(const HourMinute& local, bool twelveHour);

struct CalendarDate {
    int year = 0;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 0; // 0 Sunday .. 6 Saturday
    bool operator==(const CalendarDate&) const = default;
};

// The date where the zone is: the UTC time moved by the offset's whole
// hours and minutes, as the clock moves the hour and minute.
CalendarDate ZoneDate(const UtcTime& utc, const Real6& offset);

enum class DateLength {
    Short, // shown beside the name: "Fri 18 Dec"
    Long,  // read by a screen reader: "Friday 18 December"
};

// The platform's words and order for a date, in the user's language.
using DateFormatter = std::function<std::string(const CalendarDate&, DateLength)>;

// English words, day before month: where the platform gives none.
std::string EnglishDate(const CalendarDate& date, DateLength length);

} // namespace zorvane
