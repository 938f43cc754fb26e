#pragma once
// Windows has no tz database of its own: the places are the tz database's
// tables as they were when the program was built, and of them the system
// offers those whose Windows zone it has (a place whose rule the registry's
// zones cannot give is left out where the rows are made). Each place also
// carries its Windows zone's display name, which lists more cities.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/place_catalog.h"

namespace zorvane {

// A Windows zone's display name by its key name, UTF-8 ("(UTC+01:00)
// Amsterdam, Berlin, ..." for "W. Europe Standard Time"); nothing when the
// system has none.
using ZoneDisplayName = std::function<std::optional<std::string>(std::string_view keyName)>;

// The registry's display name of the zone.
std::optional<std::string> RegistryZoneDisplayName(std::string_view keyName);

std::unique_ptr<PlaceCatalog> WindowsPlaces(ZoneDisplayName displayName = RegistryZoneDisplayName);

} // namespace zorvane
