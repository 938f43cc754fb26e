#pragma once
// The section MorePlaces: the places shown beneath the clock, as indices of
// the zone table in the order they were added ("Total=2", "0=17", "1=42").
// The program writes it only once the user has added, removed or swapped a
// place; a file without it gets none before that.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"

namespace zorvane {

inline constexpr std::string_view kMorePlacesSection = "MorePlaces";
inline constexpr int kMorePlacesKept = 8; // a longer Total reads its first eight

// The value of each key from "0" up to Total (at most kMorePlacesKept), read
// with the file's number rules; nothing where a key is missing or not a
// number. A missing or negative Total gives none.
std::vector<std::optional<std::int32_t>> ReadMorePlaces(const ProfileReader& profile);

// Total, then each index under its position. Keys past the new Total are
// left as they are: nothing reads them.
void WriteMorePlaces(ProfileWriter& file, const std::vector<std::int32_t>& entries);

// How many entries of the table the zone list offers, as start-up loads
// them: a place can only be one of these.
std::int32_t LoadedZoneEntries(const ProfileReader& profile);

// Why a stored place is not shown; start-up skips it and says so.
enum class PlaceSkip { Shown, NotANumber, NotAnEntry, ShownAlready };

// The stored places checked in their order against the loaded entries, the
// clock's zone (area) and the places before them.
struct CheckedPlace {
    int key = 0;
    std::optional<std::int32_t> entry;
    PlaceSkip skip = PlaceSkip::Shown;
};
std::vector<CheckedPlace> CheckPlaces(const std::vector<std::optional<std::int32_t>>& stored,
                                      std::int32_t loadedEntries, std::int32_t area);

} // namespace zorvane
