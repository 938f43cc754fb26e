// Finding a place: the filter line over the zone list, and "&New Place...",
// which adds a place of the time-zone database to the zone table.
#include <algorithm>

#include "core/messages.h"
#include "core/search_fold.h"
#include "core/unix_time.h"
#include "core/zone_entry_text.h"

#include "settings/zone_table_addition.h"

#include "window/form1.h"
#include "window/window_sizes.h"

namespace zorvane {

std::vector<std::string> ZoneRowKeys(const ZoneTable& zones)
{
    std::vector<std::string> keys(kZoneRows);
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = FoldForSearch(zones.names[i] + '\n' + zones.rules[i]);
    return keys;
}

namespace {

// The view's name of the selected row.
int ZoneRowOf(const NarrowedList& list)
{
    if (list.TrailingSelected())
        return kNewPlaceRow;
    return list.SelectedItem().value_or(NarrowedList::kNone);
}

} // namespace

void TForm1::OpenZoneFilter()
{
    state_.zoneFilterText.clear();
    view_.SetFilterText("");
    NarrowZoneRows("");
    view_.ShowFilter(true);
}

void TForm1::NarrowZoneRows(const std::string& text)
{
    state_.zoneFilterText = text;
    const std::optional<int> chosen = state_.chosenRow == NarrowedList::kNone ? std::nullopt
                                                                              : std::optional<int>(state_.chosenRow);
    state_.zoneFilter.Narrow(FoldForSearch(text), ZoneRowKeys(state_.zones), !text.empty(), chosen);
    view_.ShowZoneRows(state_.zoneFilter.items(), state_.zoneFilter.HasTrailingRow());
    view_.SelectZoneRow(ZoneRowOf(state_.zoneFilter));
}

void TForm1::CloseZoneList()
{
    view_.SetClientSize(ClockOnly());
    view_.ShowFilter(false);
    state_.listOpen = false;
    state_.places.adding = false;
}

void TForm1::ZoneFilterEdited(const std::string& text)
{
    if (text != state_.zoneFilterText)
        NarrowZoneRows(text);
}

void TForm1::ZoneFilterKey(ListKey key)
{
    NarrowedList& list = state_.zoneFilter;
    switch (key) {
    case ListKey::Up:
    case ListKey::Down:
        list.Move(key == ListKey::Up ? -1 : 1);
        view_.SelectZoneRow(ZoneRowOf(list));
        break;
    case ListKey::Enter:
        if (list.TrailingSelected())
            OpenPlaceDialog(state_.zoneFilterText);
        else if (const std::optional<int> entry = list.SelectedItem())
            ListBox1Click(*entry);
        break;
    case ListKey::Escape:
        // The first Escape takes back what was typed, the next one closes.
        if (!state_.zoneFilterText.empty()) {
            view_.SetFilterText("");
            NarrowZoneRows("");
        } else {
            CloseZoneList();
        }
        break;
    }
}

void TForm1::NewPlace1Click()
{
    OpenPlaceDialog("");
}

// The database is read when the dialog first opens, never at start-up;
// the offsets shown are those of the moment it opens.
void TForm1::OpenPlaceDialog(const std::string& search)
{
    PlaceSearch& found = state_.placeSearch;
    if (!found.read) {
        found.read = true;
        if (places_)
            found.places = places_->Places();
    }
    found.rows.clear();
    if (found.places && zoneRules_)
        found.rows = MakePlaceRows(*found.places, *zoneRules_, UnixSecondsOf(utcNow_()));
    found.keys.clear();
    for (const FoundPlace& row : found.rows)
        found.keys.push_back(row.key);
    found.open = true;
    view_.OpenPlaceDialog(search);
    view_.ShowPlaceMessage(found.rows.empty() ? std::string(messages::kNoTimeZoneDatabase) : std::string());
    NarrowPlaces(search);
}

void TForm1::NarrowPlaces(const std::string& text)
{
    PlaceSearch& found = state_.placeSearch;
    found.list.Narrow(FoldForSearch(text), found.keys, false, 0);
    std::vector<std::string> shown;
    shown.reserve(found.list.items().size());
    for (const int item : found.list.items())
        shown.push_back(found.rows[static_cast<std::size_t>(item)].text);
    view_.ShowPlaceRows(shown, found.list.selected());
}

void TForm1::PlaceSearchEdited(const std::string& text)
{
    if (state_.placeSearch.open)
        NarrowPlaces(text);
}

void TForm1::PlaceKey(ListKey key)
{
    PlaceSearch& found = state_.placeSearch;
    if (!found.open)
        return;
    switch (key) {
    case ListKey::Up:
    case ListKey::Down:
        found.list.Move(key == ListKey::Up ? -1 : 1);
        view_.SelectPlaceRow(found.list.selected());
        break;
    case ListKey::Enter: ChoosePlace(); break;
    case ListKey::Escape:
        found.open = false;
        view_.ClosePlaceDialog();
        break;
    }
}

void TForm1::PlaceRowClicked(int row)
{
    state_.placeSearch.list.Select(row);
}

void TForm1::PlaceRowDoubleClicked(int row)
{
    PlaceRowClicked(row);
    PlaceKey(ListKey::Enter);
}

// The chosen place becomes the clock's zone as a chosen row does, through
// its entry: the one the table has for its rule, or a new one.
void TForm1::ChoosePlace()
{
    PlaceSearch& found = state_.placeSearch;
    const std::optional<int> item = found.list.SelectedItem();
    if (!found.open || !item)
        return;
    const FoundPlace place = found.rows[static_cast<std::size_t>(*item)];
    found.open = false;
    view_.ClosePlaceDialog();
    if (const std::optional<std::size_t> entry = PlaceEntry(place))
        ListBox1Click(static_cast<int>(*entry));
}

// The file as it is on disk now decides the entry's key; a full table or a
// failed write adds nothing, and says so.
std::optional<std::size_t> TForm1::PlaceEntry(const FoundPlace& place)
{
    const std::string text = ZoneEntryText(place.standardMinutes, place.city);
    try {
        SettingsFile file(state_.settingsPaths.write, state_.settingsPaths.read, state_.settingsPaths.userFolder);
        const ZoneTableAddition added = AddZoneEntry(file, text, place.zoneId);
        if (!added.existing) {
            file.Commit();
            LoadAddedEntry(added.entry, text, place.zoneId);
        }
        return added.entry;
    } catch (const ZoneTableFull& e) {
        view_.ShowNotice(e.what());
    } catch (const SettingsWriteError& e) {
        ShowError(e);
    }
    return std::nullopt;
}

// The entry as the next start will load it.
void TForm1::LoadAddedEntry(std::size_t entry, const std::string& text, const std::string& zoneId)
{
    const ZoneEntry loaded = ParseZoneEntry(text);
    state_.zones.names[entry] = loaded.name;
    state_.zones.offsets[entry] = MakeZoneOffset(loaded.hours, loaded.hundredths);
    state_.zones.rules[entry] = zoneId;
    state_.unknownRuleTold.reset(entry);
    // A loaded entry like the others, which may also be a place beneath the clock.
    state_.places.loadedEntries = std::max(state_.places.loadedEntries, static_cast<std::int32_t>(entry) + 1);
    view_.SetRow(static_cast<int>(entry), loaded.name);
}

} // namespace zorvane
