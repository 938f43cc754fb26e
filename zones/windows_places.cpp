#include "zones/windows_places.h"

#include <string_view>

#include "zones/tzdata_places.h"

namespace zorvane {

namespace {

#include "generated/place_tables.inc"

class BuiltInCatalog : public PlaceCatalog {
public:
    std::optional<std::vector<Place>> Places() const override { return ParsePlaceTables(kZone1970Tab, kIso3166Tab); }
};

} // namespace

std::unique_ptr<PlaceCatalog> WindowsPlaces()
{
    return std::make_unique<BuiltInCatalog>();
}

} // namespace zorvane
