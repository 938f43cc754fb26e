#pragma once
// Everything the main window's handlers share, for the whole run: the one
// place the window's state lives. The views hold none of it.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/zone_rules.h"
#include "core/zone_table.h"

#include "settings/settings_paths.h"

#include "window/face_format.h"
#include "window/face_layout.h"
#include "window/form1_view.h"
#include "window/more_places.h"
#include "window/narrowed_list.h"
#include "window/place_search.h"
#include "window/shown_rule.h"

namespace zorvane {

constexpr int kControlCount = 6;

struct Form1State {
    UtcTime utcTime;                         // the last UTC time read
    Real6 zoneOffset;                        // offset of the displayed zone
    ShownRule shownRule;                     // where zoneOffset comes from the entry's rule
    std::bitset<kZoneSlots> unknownRuleTold; // entries whose unknown rule was reported
    std::int32_t area = 0;                   // index of the selected zone, saved as it is
    ZoneTable zones;
    bool redrawClock = false;         // the next tick recomputes hour and minute
    int sizeExtra = 0;                // 0 at 96 pixels per inch, else 5
    bool onTopFlag = true;            // the design stays on top until start-up says otherwise
    bool titleBar = false;            // the design has no border
    std::uint8_t appearanceStyle = 0; // 0..4 name a look; other values show none
    SettingsPaths settingsPaths;

    // What the face shows, by control, as the view was last told.
    std::array<std::string, kControlCount> texts{"", "20:", "20:", "20", "", std::string(31, '?')};
    std::int32_t panelColor = 0xFFFF00; // the panel's and the digits' background
    std::int32_t textColor = 0;         // the digits' and the location's text

    MorePlacesState places; // the rows beneath the panel
    // The zone list while it is open, and the place dialog.
    bool listOpen = false;
    int chosenRow = NarrowedList::kNone; // the row chosen last, which the list keeps selected
    std::string zoneFilterText;          // as typed
    NarrowedList zoneFilter;
    PlaceSearch placeSearch;

    const std::string& Text(Control c) const { return texts[static_cast<int>(c)]; }

    // The face's size and format, and what the view was last told of it.
    FaceSettings face;
    bool faceOwned = false; // the file has a [Face] section, or a face choice was made: the close writes it
    FaceLayout layout;
    int wakePeriod = 1;                    // seconds
    DayTexts dayTexts;                     // the digit labels' texts, as the view was told them
    std::string halfOfDay;                 // " AM" or " PM" after the seconds at 12 hours
    std::string zoneName;                  // the shown zone's name, without its date
    std::optional<CalendarDate> shownDate; // the zone's date beside its name, when shown
    std::string spokenName;                // what a screen reader reads for the name; empty: as shown
};

} // namespace zorvane
