#pragma once
// The places of the tz database's own tables: zone1970.tab (or the older
// zone.tab) for the zones people live in and their countries, iso3166.tab
// for the countries' names. Debian's tzdata installs them beside the zones.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/place_catalog.h"

namespace zorvane {

inline constexpr std::string_view kSystemZoneinfo = "/usr/share/zoneinfo";

// The places of the two tables' texts, in the zone table's order. A line
// that is overlong, not UTF-8, or whose id is not of a zone id's form (a
// path, "..") is passed over; a country the names do not list is shown by
// its code.
std::vector<Place> ParsePlaceTables(std::string_view zoneTab, std::string_view iso3166Tab);

// The tables of the folder, read on the first Places() and kept. Missing,
// unreadable or implausibly large tables, or tables without one place,
// are no database.
std::unique_ptr<PlaceCatalog> TzdataPlaces(std::string folder = std::string(kSystemZoneinfo));

} // namespace zorvane
