/*
 * Looks a zone id up by binary search in a table fixed at compile time and returns a view of
 * static data.
 */
#include "zones/windows_zone_names.h"

#include <algorithm>
#include <iterator>

namespace zorvane {

namespace {

struct ZoneName {
    std::string_view zoneId;
    std::string_view windowsName;
};

// Sorted by zone id.
constexpr ZoneName kZoneNames[] = {
#include "generated/windows_zone_table.inc"
};

} // namespace

std::optional<std::string_view> WindowsZoneName(std::string_view zoneId)
{
    const auto it = std::lower_bound(std::begin(kZoneNames), std::end(kZoneNames), zoneId,
                                     [](const ZoneName& z, std::string_view id) { return z.zoneId < id; });
    // lower_bound stops at the first id not less than the one sought, so a near miss must be ruled
    // out.
    if (it == std::end(kZoneNames) || it->zoneId != zoneId)
        return std::nullopt;
    return it->windowsName;
}

} // namespace zorvane
