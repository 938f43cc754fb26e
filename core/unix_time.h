#pragma once
// The UTC time record as an instant, and back: a zone's rule is asked about
// instants, the face shows the record's hour and minute.
#include "core/clock.h"
#include "core/zone_rules.h"

namespace zorvane {

// The record's date and time of day (milliseconds dropped) in seconds
// since 1970 (proleptic Gregorian calendar).
UnixSeconds UnixSecondsOf(const UtcTime& utc);

// The date and time of day of an instant; wMilliseconds is 0.
UtcTime UtcTimeAt(UnixSeconds at);

} // namespace zorvane
