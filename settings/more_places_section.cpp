/*
 * Moves the list of places between the file and memory through its row, and judges each stored
 * index before it is shown.
 */
#include "settings/more_places_section.h"

#include <algorithm>

namespace zorvane {

std::vector<std::int32_t> ReadMorePlaces(const ProfileReader& profile)
{
    return ReadEntries(profile, kMorePlacesRow);
}

void WriteMorePlaces(ProfileWriter& file, const std::vector<std::int32_t>& entries)
{
    WriteRow(file, kMorePlacesRow, MorePlacesSetting{entries});
}

std::int32_t LoadedZoneEntries(const ProfileReader& profile)
{
    // A negative Total gives 0 and one above kZoneRows gives kZoneRows.
    return std::clamp(profile.ReadInteger("TimeZoneTable", "Total", 0), 0, kZoneRows);
}

std::vector<CheckedPlace> CheckPlaces(const std::vector<std::int32_t>& stored, std::int32_t loadedEntries,
                                      std::int32_t area)
{
    std::vector<CheckedPlace> checked;
    // Starts with the clock's zone, so a place equal to it is a repeat. With 50 entries loaded and
    // area 3, stored 5, 90, 5, 3 give Shown, NotAnEntry, ShownAlready, ShownAlready.
    std::vector<std::int32_t> shown{area};
    for (const std::int32_t entry : stored) {
        CheckedPlace place{entry, PlaceSkip::Shown};
        if (entry < 0 || entry >= loadedEntries)
            place.skip = PlaceSkip::NotAnEntry;
        else if (std::find(shown.begin(), shown.end(), entry) != shown.end())
            place.skip = PlaceSkip::ShownAlready;
        else
            shown.push_back(entry);
        // Skipped places are added too, so the result matches the stored list position by
        // position.
        checked.push_back(place);
    }
    return checked;
}

} // namespace zorvane
