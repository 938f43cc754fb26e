#pragma once
// The registry's zones behind SystemZoneRules(), through a given
// enumeration of the system's zones, so that tests can hide one.
#include <windows.h>

#include <functional>
#include <memory>

#include "core/zone_rules.h"

namespace zorvane {

// EnumDynamicTimeZoneInformation's form: ERROR_SUCCESS and the zone at
// the index, or another code past the last.
using EnumZonesFunction = std::function<DWORD(DWORD index, DYNAMIC_TIME_ZONE_INFORMATION* zone)>;

// The system's EnumDynamicTimeZoneInformation; none before Windows 8.
EnumZonesFunction SystemZoneEnumeration();

// With no enumeration (a Windows before 8 has none), no id is known.
std::unique_ptr<ZoneRules> RegistryZoneRules(EnumZonesFunction enumZones);

} // namespace zorvane
