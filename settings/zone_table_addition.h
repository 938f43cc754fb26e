#pragma once
// The one write the program makes to the zone table: a place added by the
// user, as a hand-written entry. In TimeZoneTable the key that Total names
// gets the entry text and Total grows by one; TimeZoneRules gets the place's
// rule under the same key. Every other byte of the file stays.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "settings/settings_file.h"

namespace zorvane {

class ZoneTableFull : public std::runtime_error {
public:
    ZoneTableFull();
};

struct ZoneTableAddition {
    std::size_t entry = 0;
    bool existing = false; // the table had an entry with that rule: nothing was written
};

// The entry of the file's table whose rule is zoneId, or a new one. Throws
// ZoneTableFull when the table has an entry for every row of the list. Both
// texts are ASCII (an entry's name comes from its zone id). The caller
// commits the file.
ZoneTableAddition AddZoneEntry(SettingsFile& file, std::string_view entryText, std::string_view zoneId);

} // namespace zorvane
