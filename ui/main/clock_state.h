#pragma once
// Everything the main window's handlers share, for the whole run.
#include <cstdint>
#include <string>

#include "clock.h"
#include "zone_table.h"

namespace zorvane {

struct ClockState {
    UtcTime utcTime;             // the last UTC time read
    Real6 zoneOffset;            // offset of the displayed zone
    std::int32_t area = 0;       // index of the selected zone, saved as it is
    ZoneTable zones;
    bool redrawClock = false;    // the next tick recomputes hour and minute
    int sizeExtra = 0;           // 0 at 96 pixels per inch, else 5
    bool onTopFlag = false;
    std::uint8_t appearanceStyle = 0; // 0..4 name a look; other values show none
    std::string iniPath;
};

} // namespace zorvane
