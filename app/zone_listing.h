#pragma once
// The text of "zorvane --zones": the zone table as the clock reads it, one
// line per entry with its fixed offset, its rule, the offset in force at
// "now" and the next change of the clocks; the places shown beneath the
// clock are marked "(place 1)", ... No display is needed, and every
// platform prints the same text.
#include <string>
#include <string_view>

#include "core/zone_rules.h"
#include "core/zone_table.h"

namespace zorvane {

// settingsPath is the file the reader reads, named in the first line.
std::string ZoneListing(const ProfileReader& settings, std::string_view settingsPath, const ZoneRules& rules,
                        UnixSeconds now);

} // namespace zorvane
