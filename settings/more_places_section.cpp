#include "settings/more_places_section.h"

#include <algorithm>
#include <string>

#include "settings/ini/profile_values.h"

namespace zorvane {

namespace {

constexpr std::string_view kTotal = "Total";

} // namespace

std::vector<std::optional<std::int32_t>> ReadMorePlaces(const ProfileReader& profile)
{
    const std::int32_t total = std::clamp(profile.ReadInteger(kMorePlacesSection, kTotal, 0), 0, kMorePlacesKept);
    std::vector<std::optional<std::int32_t>> values;
    for (std::int32_t i = 0; i < total; ++i)
        values.push_back(ParseProfileInteger(profile.ReadString(kMorePlacesSection, std::to_string(i), "")));
    return values;
}

void WriteMorePlaces(ProfileWriter& file, const std::vector<std::int32_t>& entries)
{
    file.WriteInteger(kMorePlacesSection, kTotal, static_cast<std::int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        file.WriteInteger(kMorePlacesSection, std::to_string(i), entries[i]);
}

std::int32_t LoadedZoneEntries(const ProfileReader& profile)
{
    return std::clamp(profile.ReadInteger("TimeZoneTable", "Total", 0), 0, kZoneRows);
}

std::vector<CheckedPlace> CheckPlaces(const std::vector<std::optional<std::int32_t>>& stored,
                                      std::int32_t loadedEntries, std::int32_t area)
{
    std::vector<CheckedPlace> checked;
    std::vector<std::int32_t> shown{area};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        CheckedPlace place{static_cast<int>(i), stored[i], PlaceSkip::Shown};
        if (!place.entry)
            place.skip = PlaceSkip::NotANumber;
        else if (*place.entry < 0 || *place.entry >= loadedEntries)
            place.skip = PlaceSkip::NotAnEntry;
        else if (std::find(shown.begin(), shown.end(), *place.entry) != shown.end())
            place.skip = PlaceSkip::ShownAlready;
        else
            shown.push_back(*place.entry);
        checked.push_back(place);
    }
    return checked;
}

} // namespace zorvane
