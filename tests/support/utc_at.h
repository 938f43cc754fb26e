#pragma once
// A UTC time of day for tests: hour, minute, second and milliseconds.
#include "core/clock.h"

namespace zorvane::testing {

UtcTime At(int hour, int minute, int second, int ms = 0);

// A UTC date and time of day.
UtcTime UtcOn(int year, int month, int day, int hour, int minute, int second = 0);

} // namespace zorvane::testing
