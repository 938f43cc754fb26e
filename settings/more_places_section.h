#pragma once
// The section MorePlaces: the places shown beneath the clock, as indices of
// the zone table in the order they were added ("Total=2", "0=17", "1=42").
// The program writes it only once the user has added, removed or swapped a
// place; a file without it gets none before that.
#include <cstdint>
#include <vector>

#include "settings/setting_rows.h"
#include "settings/settings_file.h"

namespace zorvane {

struct MorePlacesSetting {
    std::vector<std::int32_t> entries;
};

inline constexpr int kMorePlacesKept = 8; // a larger Total reads the first eight

// Any number is read, so that start-up can say why one that names no entry
// is not shown; a key that is missing or holds no number gives none.
inline constexpr SettingRow<MorePlacesSetting> kMorePlacesRow{
    "MorePlaces", "Total", &MorePlacesSetting::entries, SettingKind::Numbered, 0, 1, {}, {}, kMorePlacesKept};

std::vector<std::int32_t> ReadMorePlaces(const ProfileReader& profile);

// Total, then each index under its position. Keys past the new Total are
// left as they are: nothing reads them.
void WriteMorePlaces(ProfileWriter& file, const std::vector<std::int32_t>& entries);

// How many entries of the table the zone list offers, as start-up loads
// them: a place can only be one of these.
std::int32_t LoadedZoneEntries(const ProfileReader& profile);

// Why a stored place is not shown; start-up skips it and says so.
enum class PlaceSkip { Shown, NotAnEntry, ShownAlready };

// The stored places checked in their order against the loaded entries, the
// clock's zone (area) and the places before them.
struct CheckedPlace {
    std::int32_t entry = 0;
    PlaceSkip skip = PlaceSkip::Shown;
};
std::vector<CheckedPlace> CheckPlaces(const std::vector<std::int32_t>& stored, std::int32_t loadedEntries,
                                      std::int32_t area);

} // namespace zorvane
