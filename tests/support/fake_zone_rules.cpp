/*
 * Logs each question before looking up the zone, then scans that zone's periods in order.
 */
#include "tests/support/fake_zone_rules.h"

namespace zorvane::testing {

std::optional<RuleOffset> FakeZoneRules::OffsetAt(std::string_view zoneId, UnixSeconds at) const
{
    asked.emplace_back(std::string(zoneId), at);
    const auto zone = zones.find(zoneId);
    if (zone == zones.end())
        return std::nullopt;
    RuleOffset result{zone->second.front().second, std::nullopt};
    for (const auto& [from, minutes] : zone->second) {
        // With periods from 0 and 100, asking at 100 gives the second's minutes and no next
        // change.
        if (from > at) {
            result.nextChange = from;
            break;
        }
        result.minutesEast = minutes;
    }
    return result;
}

} // namespace zorvane::testing
