#pragma once
// What the place dialog offers: the places of the time-zone database, each
// with the offset its rule gives now, narrowed by the search line.
#include <optional>
#include <string>
#include <vector>

#include "core/place_catalog.h"
#include "core/zone_rules.h"

#include "window/narrowed_list.h"

namespace zorvane {

struct FoundPlace {
    std::string zoneId;
    std::string city;
    std::string text;    // "Kathmandu, Nepal, UTC+05:45"
    std::string key;     // city, zone id, the countries' codes and names, folded
    int standardMinutes; // the offset an added entry keeps as its fixed one
};

struct PlaceSearch {
    bool read = false;                        // the database is read once, when the dialog first opens
    std::optional<std::vector<Place>> places; // none: no database
    std::vector<FoundPlace> rows;             // made again at each opening, for the offsets now
    std::vector<std::string> keys;            // the rows' keys, for the list
    NarrowedList list;
    bool open = false;
};

// The rows of the places whose rule the database gives at the instant; a
// place it cannot give (a zone the system does not have) is not offered.
std::vector<FoundPlace> MakePlaceRows(const std::vector<Place>& places, const ZoneRules& rules, UnixSeconds now);

} // namespace zorvane
