/*
 * Fills the table's rules by index; slots from Total on stay untouched.
 */
#include "settings/zone_rules_section.h"

#include <algorithm>

namespace zorvane {

void ReadZoneRules(const ProfileReader& profile, ZoneTable& table)
{
    // A Total of -1 reads nothing; one above kZoneSlots is cut to it.
    const std::int32_t total = std::min(profile.ReadInteger("TimeZoneTable", "Total", 0), kZoneSlots);
    for (std::int32_t i = 0; i < total; ++i)
        table.rules[static_cast<std::size_t>(i)] = profile.ReadString(kZoneRulesSection, std::to_string(i), "");
}

} // namespace zorvane
