// Linux: the system's zoneinfo (/usr/share/zoneinfo, kept current by the
// distribution's tzdata) through cctz, which reads one zone's file when it
// is first asked for and keeps it for the run.
#include <cctz/time_zone.h>
#include <chrono>
#include <string>

#include "zones/system_zone_rules.h"

namespace zorvane {

namespace {

constexpr int kSecondsPerMinute = 60;

class CctzZoneRules : public ZoneRules {
public:
    std::optional<RuleOffset> OffsetAt(std::string_view zoneId, UnixSeconds at) const override
    {
        cctz::time_zone zone;
        // cctz answers "UTC" and a few other names without the database and
        // gives UTC for an id it cannot load; only a loaded zone counts.
        if (!cctz::load_time_zone(std::string(zoneId), &zone))
            return std::nullopt;
        const cctz::time_point<cctz::seconds> instant{cctz::seconds(at)};
        RuleOffset result;
        // Offsets of today's rules are whole minutes; the local mean times of
        // the past that are not lose their seconds, as the clock does.
        result.minutesEast = zone.lookup(instant).offset / kSecondsPerMinute;
        cctz::time_zone::civil_transition change;
        if (zone.next_transition(instant, &change))
            result.nextChange = zone.lookup(change.to).trans.time_since_epoch().count();
        return result;
    }

    // The database marks its daylight periods: the first period from the
    // instant on that is not one gives the standard offset (for Dublin,
    // whose winter is the marked one, the summer's).
    std::optional<int> StandardMinutesAt(std::string_view zoneId, UnixSeconds at) const override
    {
        constexpr int kPeriodsLooked = 4;
        cctz::time_zone zone;
        if (!cctz::load_time_zone(std::string(zoneId), &zone))
            return std::nullopt;
        cctz::time_point<cctz::seconds> instant{cctz::seconds(at)};
        for (int i = 0; i < kPeriodsLooked; ++i) {
            const cctz::time_zone::absolute_lookup period = zone.lookup(instant);
            if (!period.is_dst)
                return period.offset / kSecondsPerMinute;
            cctz::time_zone::civil_transition change;
            if (!zone.next_transition(instant, &change))
                break;
            instant = zone.lookup(change.to).trans;
        }
        return ZoneRules::StandardMinutesAt(zoneId, at);
    }
};

} // namespace

std::unique_ptr<ZoneRules> SystemZoneRules()
{
    return std::make_unique<CctzZoneRules>();
}

} // namespace zorvane
