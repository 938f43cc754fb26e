#pragma once
// The platform's time-zone database: the system's zoneinfo on Linux, the
// registry's zones on Windows.
#include <memory>

#include "core/zone_rules.h"

namespace zorvane {

std::unique_ptr<ZoneRules> SystemZoneRules();

} // namespace zorvane
