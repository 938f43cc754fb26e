/*
 * Turns clock numbers into the face's strings and a shifted UTC time into a calendar date, keeping
 * no state between calls. The 12-hour figure and the half of the day both bring the hour into its
 * day through HourOfDay, so they agree when an offset carries it past midnight. The day's label
 * lists come from the same formatting as the ticking face, so their texts match those shown.
 */
#include "window/face_format.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/every_second.h"
#include "core/unix_time.h"

namespace zorvane {

namespace {

constexpr int kHoursPerHalfDay = 12;
constexpr int kHoursPerDay = 24;

// The offset may carry the hour past a day; the half of the day and the
// 12-hour figure are those of the hour within its day.
constexpr int HourOfDay(int hour)
{
    // A C++ remainder keeps the sign of the hour, hence the added day: -1 gives (-1 + 24) % 24 =
    // 23, and 25 gives 1.
    return (hour % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
}

std::string HourText(int hour, bool twelveHour)
{
    if (!twelveHour)
        return PadTwo(std::to_string(hour)) + ":";
    // Hours 0 and 12 both leave 0 here and are shown as 12; 13 leaves 1, written without a leading
    // zero.
    const int h = HourOfDay(hour) % kHoursPerHalfDay;
    return std::to_string(h == 0 ? kHoursPerHalfDay : h) + ":";
}

} // namespace

ZORVANE_EVERY_SECOND std::string HalfOfDay(int hour, bool twelveHour)
{
    if (!twelveHour)
        return {};
    return HourOfDay(hour) < kHoursPerHalfDay ? " AM" : " PM";
}

ZORVANE_EVERY_SECOND FaceTexts FaceTextsFor(const HourMinute& local, int second, const FaceSettings& face)
{
    const std::string half = HalfOfDay(local.hour, face.TwelveHour());
    FaceTexts texts;
    texts.hour = HourText(local.hour, face.TwelveHour());
    texts.minute = PadTwo(std::to_string(local.minute)) + MinuteMark(face);
    // Without seconds this label carries only the half of the day, which is empty at 24 hours.
    texts.second = face.seconds ? PadTwo(std::to_string(second)) + half : half;
    return texts;
}

DayTexts DayTextsFor(const FaceSettings& face)
{
    constexpr int kMinutesPerHour = 60;
    DayTexts day;
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        std::string text = FaceTextsFor({hour, 0}, 0, face).hour;
        if (std::find(day.hours.begin(), day.hours.end(), text) == day.hours.end())
            day.hours.push_back(std::move(text)); // 12 hours show each text twice a day
    }
    for (int minute = 0; minute < kMinutesPerHour; ++minute)
        day.minutes.push_back(FaceTextsFor({0, minute}, 0, face).minute);
    return day;
}

std::string ShortClockText(const HourMinute& local, bool twelveHour)
{
    std::string text = HourText(local.hour, twelveHour);
    return text + PadTwo(std::to_string(local.minute)) + HalfOfDay(local.hour, twelveHour);
}

ZORVANE_EVERY_SECOND CalendarDate ZoneDate(const UtcTime& utc, const Real6& offset)
{
    constexpr UnixSeconds kSecondsPerHour = 3600;
    constexpr UnixSeconds kSecondsPerMinute = 60;
    const OffsetShift shift = ShiftOf(offset);
    // Shifting whole seconds lets the day, month, year and weekday carry together: 23:30 on 31
    // December moved by one hour becomes 00:30 on 1 January.
    const UtcTime there = UtcTimeAt(UnixSecondsOf(utc) + shift.hours * kSecondsPerHour +
                                    shift.minutes * kSecondsPerMinute);
    return {there.wYear, there.wMonth, there.wDay, there.wDayOfWeek};
}

std::string EnglishDate(const CalendarDate& date, DateLength length)
{
    static constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                               "Thursday", "Friday", "Saturday"};
    static constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                              "May",       "June",     "July",     "August",
                                                              "September", "October",  "November", "December"};
    constexpr std::size_t kShortName = 3;
    std::string_view weekday = kWeekdays[static_cast<std::size_t>(date.weekday % 7)];
    // Month 1 gives 12 % 12 = 0, January, and 12 gives 23 % 12 = 11, December; a zero month also
    // lands on December, within the array.
    std::string_view month = kMonths[static_cast<std::size_t>((date.month + 11) % 12)];
    if (length == DateLength::Short) {
        weekday = weekday.substr(0, kShortName);
        month = month.substr(0, kShortName);
    }
    return std::string(weekday) + " " + std::to_string(date.day) + " " + std::string(month);
}

} // namespace zorvane
