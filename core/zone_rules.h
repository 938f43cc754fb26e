#pragma once
// A place's time-zone rule as the platform's own database gives it: the
// offset in force at one instant and the instant it next changes. Each
// platform has one implementation (zones/system_zone_rules.h); tests use
// fakes. The machine's own local zone never enters it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

// Seconds since 1970-01-01 00:00:00 UTC.
using UnixSeconds = std::int64_t;

struct RuleOffset {
    int minutesEast = 0;                   // UTC offset in force, in whole minutes
    std::optional<UnixSeconds> nextChange; // the first change of the clocks after the instant asked; none known: none
    bool operator==(const RuleOffset&) const = default;
};

class ZoneRules {
public:
    virtual ~ZoneRules() = default;
    // Nothing when the database does not know the id, or there is none. The
    // caller hands only ids of a database name's form, never a path.
    virtual std::optional<RuleOffset> OffsetAt(std::string_view zoneId, UnixSeconds at) const = 0;

    // The zone's standard offset at the instant: the one in force outside
    // daylight saving time, in minutes east. A database that does not mark
    // its daylight periods answers with the smaller of the offset in force
    // and the one after its next change (summer time is the later clock).
    virtual std::optional<int> StandardMinutesAt(std::string_view zoneId, UnixSeconds at) const
    {
        const std::optional<RuleOffset> now = OffsetAt(zoneId, at);
        if (!now || !now->nextChange)
            return now ? std::optional<int>(now->minutesEast) : std::nullopt;
        const std::optional<RuleOffset> next = OffsetAt(zoneId, *now->nextChange);
        return next ? std::min(now->minutesEast, next->minutesEast) : now->minutesEast;
    }
};

} // namespace zorvane
