#pragma once
// The tick is held to the system clock: each shot is timed afresh to land a
// few milliseconds after the next UTC second begins, which also realigns it
// after a suspend or a change of the system time.
#include "clock.h"

namespace zorvane {

constexpr int kTickLagMs = 4; // lands safely inside the new second

constexpr int MillisecondsToNextTick(const UtcTime& now) { return 1000 - now.wMilliseconds % 1000 + kTickLagMs; }

} // namespace zorvane
