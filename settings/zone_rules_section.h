#pragma once
// The section TimeZoneRules: an entry of the zone table may name its place's
// time-zone rule, keyed like the table by the entry's index
// ("7=Europe/Berlin"). The program reads it and never writes it.
#include "core/zone_table.h"

namespace zorvane {

inline constexpr std::string_view kZoneRulesSection = "TimeZoneRules";

// The rule of each entry the table has (Total of them, at most every slot);
// an entry without a key keeps an empty rule.
void ReadZoneRules(const ProfileReader& profile, ZoneTable& table);

} // namespace zorvane
