#pragma once
// The system's UTC time, read the same way by every toolkit's view.
#include "core/clock.h"

namespace zorvane {

UtcTime SystemUtcTime();

} // namespace zorvane
