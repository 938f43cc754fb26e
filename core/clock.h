#pragma once
// Local time of a zone from the UTC time and the zone's offset, and the
// three texts of the clock face.
#include <cstdint>
#include <string>

#include "core/real6.h"

namespace zorvane {

// Laid out like the platform's SYSTEMTIME; the clock reads only the hour,
// minute and second.
struct UtcTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

struct HourMinute {
    int hour = 0;
    int minute = 0;
    bool operator==(const HourMinute&) const = default;
};

struct FaceTexts {
    std::string hour;   // "07:"
    std::string minute; // "05:"
    std::string second; // "09"
};

// What an offset moves the clock by: whole hours, then minutes (-59..59)
// with the offset's sign.
struct OffsetShift {
    long long hours = 0;
    int minutes = 0;
    bool operator==(const OffsetShift&) const = default;
};
OffsetShift ShiftOf(const Real6& offset);

// hours + hundredths/100; a negative hour takes the hundredths with it.
Real6 MakeZoneOffset(std::int32_t hours, std::int32_t hundredths);

// The offset of a zone's rule, in minutes east of UTC, as the offset whose
// hour and minute shifts are exactly those minutes: exact for every whole
// quarter hour, and for other minutes the nearest stored value at or beyond
// them, so that the clock's truncation still finds them.
Real6 ZoneOffsetFromMinutes(int minutesEast);

// Shifts the UTC hour and minute by the offset, in whole minutes.
HourMinute LocalClock(const UtcTime& utc, const Real6& offset);

// "0" in front of a text shorter than two characters.
std::string PadTwo(const std::string& text);

FaceTexts ClockTexts(int hour, int minute, int second);

} // namespace zorvane
