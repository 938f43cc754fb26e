#pragma once
// A time-zone database of a few zones, each a list of offsets with the
// instant each begins, that records every question it is asked.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/zone_rules.h"

namespace zorvane::testing {

class FakeZoneRules : public ZoneRules {
public:
    // (first instant, minutes east), in order; the first holds before its instant too.
    using Periods = std::vector<std::pair<UnixSeconds, int>>;
    std::map<std::string, Periods, std::less<>> zones;
    mutable std::vector<std::pair<std::string, UnixSeconds>> asked;

    std::optional<RuleOffset> OffsetAt(std::string_view zoneId, UnixSeconds at) const override;
};

} // namespace zorvane::testing
