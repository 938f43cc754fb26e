#pragma once
// The Windows zone that keeps an IANA zone's time, by CLDR's table, which
// the build makes from CLDR's windowsZones.xml.
#include <optional>
#include <string_view>

namespace zorvane {

// The Windows zone's key name ("W. Europe Standard Time" for
// "Europe/Berlin"); nothing for an id the table does not list.
std::optional<std::string_view> WindowsZoneName(std::string_view zoneId);

} // namespace zorvane
