#pragma once
// An entry's time-zone rule as last evaluated: its offset holds from
// evaluatedAt until nextChange.
#include <cstddef>
#include <optional>

#include "core/zone_rules.h"

namespace zorvane {

struct ShownRule {
    bool ruled = false; // false: the entry's fixed offset
    std::size_t entry = 0;
    UnixSeconds evaluatedAt = 0;
    std::optional<UnixSeconds> nextChange; // none: no change known

    // The kept offset no longer holds: its next change has come, or the
    // system time was set back before the instant it was found for.
    bool Due(UnixSeconds now) const { return now < evaluatedAt || (nextChange && now >= *nextChange); }
};

} // namespace zorvane
