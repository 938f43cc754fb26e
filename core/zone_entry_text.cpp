/*
 * Writes an offset in minutes as text, in hundredths of an hour or in minutes. The sign is taken
 * from the offset itself and the digits from its magnitude.
 */
#include "core/zone_entry_text.h"

#include <cstdio>
#include <cstdlib>

namespace zorvane {

namespace {
constexpr int kMinutesPerHour = 60;
constexpr int kHundredths = 100;
constexpr std::size_t kFieldsLength = 16; // "+hh mm " and room for a wild offset
} // namespace

std::string ZoneEntryText(int minutesEast, std::string_view name)
{
    const int magnitude = std::abs(minutesEast);
    const int hours = magnitude / kMinutesPerHour;
    // Adding half the divisor rounds to nearest: 10 minutes give 1030 / 60 = 17. Even 59 minutes
    // give 98, so the fraction never carries into the hours.
    const int hundredths = ((magnitude % kMinutesPerHour) * kHundredths + kMinutesPerHour / 2) / kMinutesPerHour;
    char fields[kFieldsLength];
    std::snprintf(fields, sizeof fields, "%c%02d %02d ", minutesEast < 0 ? '-' : '+', hours, hundredths);
    return std::string(fields) + std::string(name);
}

std::string UtcOffsetText(int minutesEast)
{
    const int magnitude = std::abs(minutesEast);
    char text[kFieldsLength];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", minutesEast < 0 ? '-' : '+', magnitude / kMinutesPerHour,
                  magnitude % kMinutesPerHour);
    return text;
}

} // namespace zorvane
