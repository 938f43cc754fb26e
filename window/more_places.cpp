/*
 * Works out what a row for another place shows beside the big clock, and which entries the rows
 * hold. PlaceTexts shifts one UTC time by the place's offset and has DayDifference set the place's
 * day against the big clock's. DayMark turns that difference into the mark, which the spoken text
 * reuses.
 */
#include "window/more_places.h"

#include <algorithm>

#include "core/messages.h"

#include "window/face_format.h"

namespace zorvane {

namespace {

constexpr long long kMinutesPerDay = 24 * 60;

// Rounds down where plain division rounds toward zero: 01:00 UTC at five hours behind is 60 - 300
// = -240 minutes, which must give day -1, not 0.
long long FloorDiv(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day of the zone's date relative to the UTC date: -1, 0, +1, ...
long long DayOf(long long utcMinuteOfDay, const Real6& offset)
{
    const OffsetShift shift = ShiftOf(offset);
    return FloorDiv(utcMinuteOfDay + shift.hours * 60 + shift.minutes, kMinutesPerDay);
}

} // namespace

int DayDifference(const UtcTime& utc, const Real6& bigClock, const Real6& place)
{
    const long long minuteOfDay = utc.wHour * 60LL + utc.wMinute;
    // At 20:00 UTC a place nine hours ahead is at minute 1740, day 1, and a big clock five behind
    // at minute 900, day 0: the difference is 1.
    return static_cast<int>(DayOf(minuteOfDay, place) - DayOf(minuteOfDay, bigClock));
}

std::string DayMark(int days)
{
    if (days == 0)
        return {};
    // A negative number brings its own sign.
    std::string mark = days > 0 ? "+" : "";
    mark.append(std::to_string(days)); // appended: GCC 12 warns falsely (-Wrestrict) at a literal + a new string
    return mark;
}

PlaceRowTexts PlaceTexts(const std::string& name, const UtcTime& utc, const Real6& bigClock, const Real6& place,
                         bool twelveHour)
{
    const HourMinute local = LocalClock(utc, place);
    const int days = DayDifference(utc, bigClock, place);
    PlaceRowTexts texts{name.empty() ? std::string(messages::kNoName) : name, ShortClockText(local, twelveHour),
                        DayMark(days), ""};
    texts.spoken = texts.name + ", " + texts.time;
    if (days != 0)
        texts.spoken += ", " + texts.day + (days == 1 || days == -1 ? " day" : " days");
    return texts;
}

std::string RemoveCaption(const std::string& name)
{
    std::string caption = "Remove ";
    // The conditional makes a temporary string, which the range-for keeps alive for the whole
    // loop.
    for (const char c : name.empty() ? std::string(messages::kNoName) : name) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

bool MorePlacesState::Has(std::size_t entry) const
{
    return std::any_of(rows.begin(), rows.end(), [entry](const PlaceRow& row) { return row.entry == entry; });
}

std::vector<std::int32_t> MorePlacesState::Entries() const
{
    std::vector<std::int32_t> entries;
    for (const PlaceRow& row : rows)
        entries.push_back(static_cast<std::int32_t>(row.entry));
    return entries;
}

} // namespace zorvane
