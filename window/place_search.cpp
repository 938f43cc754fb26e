/*
 * Turns the catalog's places into the dialog's rows, each with a display text, a folded search key
 * and the standard offset at one instant, and leaves out a place whose rule gives no offset.
 */
#include "window/place_search.h"

#include "core/search_fold.h"
#include "core/zone_entry_text.h"
#include "core/zone_id.h"

namespace zorvane {

namespace {

// Fields apart, so that a search never matches across two of them.
constexpr char kFieldBreak = '\n';

std::string SearchKey(const Place& place)
{
    std::string key = place.city + kFieldBreak + place.zoneId;
    for (const Country& country : place.countries)
        key += kFieldBreak + country.code + kFieldBreak + country.name;
    if (!place.systemName.empty())
        key += kFieldBreak + place.systemName;
    return FoldForSearch(key);
}

} // namespace

std::vector<FoundPlace> MakePlaceRows(const std::vector<Place>& places, const ZoneRules& rules, UnixSeconds now)
{
    std::vector<FoundPlace> rows;
    rows.reserve(places.size());
    for (const Place& place : places) {
        if (!IsZoneIdForm(place.zoneId))
            continue;
        const std::optional<RuleOffset> offset = rules.OffsetAt(place.zoneId, now);
        const std::optional<int> standard = rules.StandardMinutesAt(place.zoneId, now);
        // Both are needed: the text shows the offset at now, while the standard one goes into the
        // row for an added entry to keep.
        if (!offset || !standard)
            continue;
        std::string text = place.city;
        // Only the first country is shown; SearchKey takes them all, so a search for another one
        // finds the place too.
        if (!place.countries.empty())
            text += ", " + place.countries.front().name;
        text += ", " + UtcOffsetText(offset->minutesEast);
        rows.push_back({place.zoneId, place.city, std::move(text), SearchKey(place), *standard});
    }
    return rows;
}

} // namespace zorvane
