#pragma once
// The places of the platform's time-zone database that a user may add to
// the zone table: each zone people live in, with its countries and the city
// that names it. Each platform has one implementation (zones/); tests use
// a small database of their own.
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct Country {
    std::string code; // ISO 3166 two letters, "NP"
    std::string name; // its usual English name, "Nepal"
};

struct Place {
    std::string zoneId;             // "Asia/Kathmandu", always of a zone id's form
    std::string city;               // "Kathmandu": the id's last part, "_" as blanks
    std::vector<Country> countries; // the first is the one the place is shown with
    std::string systemName;         // the system's own name of its zone, searched too; may be empty
};

class PlaceCatalog {
public:
    virtual ~PlaceCatalog() = default;
    // Every place, in the database's order; nothing when there is no
    // database that can be read.
    virtual std::optional<std::vector<Place>> Places() const = 0;
};

} // namespace zorvane
