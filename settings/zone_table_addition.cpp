#include "settings/zone_table_addition.h"

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "core/zone_table.h"

#include "settings/zone_rules_section.h"

namespace zorvane {

namespace {
constexpr std::string_view kTableSection = "TimeZoneTable";
constexpr std::string_view kTotalKey = "Total";
} // namespace

ZoneTableFull::ZoneTableFull() : std::runtime_error(std::string(messages::kZoneTableFull))
{
}

ZoneTableAddition AddZoneEntry(SettingsFile& file, std::string_view entryText, std::string_view zoneId)
{
    // A Total below 0 loads nothing, as 0 does.
    const std::int32_t total = std::max(file.ReadInteger(kTableSection, kTotalKey, 0), 0);
    // Only entries that have a row can be chosen.
    for (std::int32_t i = 0; i < std::min(total, kZoneRows); ++i)
        if (file.ReadString(kZoneRulesSection, std::to_string(i), "") == zoneId)
            return {static_cast<std::size_t>(i), true};
    if (total >= kZoneRows)
        throw ZoneTableFull();
    const std::string key = std::to_string(total);
    // Total first: a file without the section gets it as a hand-written one reads.
    file.WriteInteger(kTableSection, kTotalKey, total + 1);
    file.WriteText(kTableSection, key, entryText);
    file.WriteText(kZoneRulesSection, key, zoneId);
    return {static_cast<std::size_t>(total), false};
}

} // namespace zorvane
