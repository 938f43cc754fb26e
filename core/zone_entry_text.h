#pragma once
// A zone table entry as a user writes one by hand: "+05 75 Kathmandu", the
// offset's hours, its fraction in hundredths of an hour, and the name.
#include <string>
#include <string_view>

namespace zorvane {

// The entry for an offset in minutes east of UTC. The fraction is the
// nearest hundredth (15, 30 and 45 minutes are exactly 25, 50 and 75). An
// offset between -1 and 0 hours cannot be written ("-00 50" reads as half
// an hour east), so it is written as it would be read: its sign is lost.
std::string ZoneEntryText(int minutesEast, std::string_view name);

// "UTC+05:45", "UTC-03:30", "UTC+00:00".
std::string UtcOffsetText(int minutesEast);

} // namespace zorvane
