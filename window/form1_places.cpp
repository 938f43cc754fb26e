// More places beneath the clock: which there are, adding one from the zone
// list, removing one, swapping one with the big clock's, and their rows on
// each tick. A row is recomputed when its minute, its own offset or the big
// clock's offset changes, and the view is told only of a changed row.
#include "core/every_second.h"
#include "core/messages.h"
#include "core/unix_time.h"

#include "settings/more_places_section.h"

#include "window/form1.h"
#include "window/window_sizes.h"

namespace zorvane {

namespace {

constexpr UnixSeconds kSecondsPerMinute = 60;

std::int64_t MinuteOf(UnixSeconds at)
{
    return at / kSecondsPerMinute - (at % kSecondsPerMinute < 0 ? 1 : 0);
}

} // namespace

int TForm1::PlacesHeight() const
{
    return PlacesHeightAt(state_.face.size);
}

int TForm1::PlacesHeightAt(int size) const
{
    return PlaceRowsHeight(static_cast<int>(state_.places.rows.size()), state_.sizeExtra, size);
}

// A place is an entry the list offers that is not shown yet.
bool TForm1::CanBePlace(std::int32_t entry) const
{
    return entry >= 0 && entry < state_.places.loadedEntries && entry != state_.area &&
           !state_.places.Has(static_cast<std::size_t>(entry));
}

// What the file names is checked against the table once it is loaded and
// the zone is known; what cannot be shown is skipped, and said so.
void TForm1::LoadPlaces(const std::vector<std::int32_t>& stored)
{
    for (const CheckedPlace& place : CheckPlaces(stored, state_.places.loadedEntries, state_.area)) {
        switch (place.skip) {
        case PlaceSkip::Shown: state_.places.rows.push_back(PlaceRow::Of(static_cast<std::size_t>(place.entry))); break;
        case PlaceSkip::NotAnEntry: warn_(messages::PlaceNotAnEntry(place.entry)); break;
        case PlaceSkip::ShownAlready: warn_(messages::PlaceShownAlready(place.entry)); break;
        }
    }
}

void TForm1::AddPlace1Click()
{
    const WindowRect before = view_.OuterGeometry();
    TimeZone1Click();
    state_.places.adding = true;
    state_.places.beforeAdding = before;
}

// The list closes whatever was chosen, back to the window's size before it
// opened, grown by the new row: adding a place changes nothing else of the
// window. A row that is no place to add adds nothing.
void TForm1::AddPlace(int row)
{
    state_.places.adding = false;
    const bool added = CanBePlace(row) && state_.places.rows.size() < kMaxPlaces;
    if (added)
        state_.places.rows.push_back(PlaceRow::Of(static_cast<std::size_t>(row)));
    WindowRect outer = view_.OuterGeometry();
    outer.width = state_.places.beforeAdding.width;
    outer.height = state_.places.beforeAdding.height + (added ? PlaceRowHeight(state_.sizeExtra, state_.face.size) : 0);
    view_.SetOuterGeometry(outer);
    if (!added)
        return;
    LayOutPlaces(state_.places.rows.size());
    PlacesChosen();
}

void TForm1::RemovePlaceClick(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= state_.places.rows.size())
        return;
    state_.places.rows.erase(state_.places.rows.begin() + row);
    LayOutPlaces(state_.places.rows.size() + 1);
    PlacesChosen();
}

void TForm1::PlaceRowDblClick(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= state_.places.rows.size())
        return;
    const std::int32_t bigClock = state_.area;
    ChooseZone(static_cast<int>(state_.places.rows[static_cast<std::size_t>(row)].entry));
    PutPlace(static_cast<std::size_t>(row), bigClock);
}

// The row takes the big clock's old zone. A zone that is no place (an Area
// outside the table, or one the choice made the big clock's again) leaves
// no row behind rather than a row the next start would skip.
void TForm1::PutPlace(std::size_t row, std::int32_t entry)
{
    std::vector<PlaceRow>& rows = state_.places.rows;
    const std::size_t before = rows.size();
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
    if (CanBePlace(entry))
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), PlaceRow::Of(static_cast<std::size_t>(entry)));
    LayOutPlaces(before);
    PlacesChosen();
}

// The view is told the rows and the menu.
void TForm1::TellPlaces()
{
    const std::vector<PlaceRow>& rows = state_.places.rows;
    std::vector<std::string> captions;
    for (const PlaceRow& row : rows)
        captions.push_back(RemoveCaption(state_.zones.names[row.entry]));
    view_.SetPlaceRowCount(static_cast<int>(rows.size()), PlaceRowHeight(state_.sizeExtra, state_.face.size));
    view_.SetPlaceMenu(captions, rows.size() < kMaxPlaces);
}

// After a change of the rows the window's height changes by theirs alone,
// whatever it shows (the list stays open), the sizes that fit are offered
// anew, and every row is shown at once: the view's rows start empty.
void TForm1::LayOutPlaces(std::size_t rowsBefore)
{
    TellPlaces();
    const int added = static_cast<int>(state_.places.rows.size()) - static_cast<int>(rowsBefore);
    if (added != 0) {
        WindowRect outer = view_.OuterGeometry();
        outer.height += PlaceRowsHeight(added, state_.sizeExtra, state_.face.size);
        view_.SetOuterGeometry(outer);
    }
    OfferSizes(); // the rows take room from the screen
    for (PlaceRow& row : state_.places.rows)
        row.shown = {};
    state_.places.redrawAll = true;
    TickPlaces();
}

// The face's size or hours changed: the rows take the new height and
// every row its new text at once.
void TForm1::FollowFace()
{
    if (state_.places.rows.empty())
        return;
    TellPlaces();
    state_.places.redrawAll = true;
    TickPlaces();
}

void TForm1::PlacesChosen()
{
    state_.places.chosen = true;
    SaveChoice();
}

ZORVANE_EVERY_SECOND void TForm1::TickPlaces()
{
    MorePlacesState& places = state_.places;
    if (places.rows.empty())
        return;
    const UnixSeconds now = UnixSecondsOf(state_.utcTime);
    const std::int64_t minute = MinuteOf(now);
    const bool all = places.redrawAll || minute != places.shownMinute;
    places.redrawAll = false;
    places.shownMinute = minute;
    for (std::size_t i = 0; i < places.rows.size(); ++i) {
        PlaceRow& row = places.rows[i];
        if (!row.offsetTaken || (row.rule.ruled && row.rule.Due(now))) {
            const EntryOffset taken = OffsetOf(row.entry, now);
            row.offset = taken.offset;
            row.rule = taken.rule;
            row.offsetTaken = true;
            row.redraw = true;
        }
        if (all || row.redraw)
            ShowPlaceRow(i);
    }
}

ZORVANE_EVERY_SECOND void TForm1::ShowPlaceRow(std::size_t i)
{
    PlaceRow& row = state_.places.rows[i];
    row.redraw = false;
    PlaceRowTexts texts = PlaceTexts(state_.zones.names[row.entry], state_.utcTime, state_.zoneOffset, row.offset,
                                     state_.face.TwelveHour());
    if (texts == row.shown)
        return;
    row.shown = std::move(texts);
    view_.SetPlaceRow(static_cast<int>(i), row.shown);
}

} // namespace zorvane
