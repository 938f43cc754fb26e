/*
 * Stands in for the real window by keeping the state each call sets, and logs many of the calls as
 * text through Record. State is stored before Record runs, so a call set to fail throws with its
 * change already made. The client rectangle is the one geometry kept; the outer one is worked out
 * from it and the current frame.
 */
#include "tests/support/fake_form1_view.h"

#include <stdexcept>

namespace zorvane::testing {

std::int32_t FakeForm1View::ColorToRGB(std::int32_t color) const
{
    const auto it = systemColors.find(color);
    // A color without an entry in the map is returned unchanged.
    return it == systemColors.end() ? color : it->second;
}

void FakeForm1View::SetText(Control c, const std::string& text)
{
    texts[c] = text;
    Record("text " + Name(c) + " " + text);
}

void FakeForm1View::SetColor(Control c, std::int32_t color)
{
    colors[c] = color;
    // The log names the control but not the color, which is found in the map.
    Record("color " + Name(c));
}

void FakeForm1View::SetTextColor(Control c, std::int32_t color)
{
    textColors[c] = color;
    Record("text color " + Name(c));
}

void FakeForm1View::SetBevels(Bevel inner, Bevel outer, int width)
{
    bevels = {inner, outer, width};
    Record("bevels");
}

void FakeForm1View::SetClientSize(ClientSize size)
{
    // Only the size changes; the client's left and top stay.
    client.width = size.width;
    client.height = size.height;
    Record("client " + std::to_string(size.width) + "x" + std::to_string(size.height));
}

void FakeForm1View::SetOuterGeometry(const WindowRect& outer)
{
    client = Shrink(outer, frame, frames);
    Record("place");
}

void FakeForm1View::Recreate(const WindowFrame& f, const WindowRect& outer, int leastClientHeight)
{
    // The new frame must be set before Shrink uses it, or the client would be computed for the old
    // one.
    frame = f;
    client = Shrink(outer, frame, frames);
    leastClientHeights.push_back(leastClientHeight);
    Record(std::string("recreate") + (f.titleBar ? " titled" : " frameless") + (f.onTop ? " on top" : ""));
}

std::optional<std::int32_t> FakeForm1View::ChooseColor(std::int32_t current)
{
    colorsOffered.push_back(current);
    // An empty queue answers as a cancelled dialog does. A queued failure is removed before the
    // throw, so the next call gets the next answer.
    const Answer a = colorAnswers.empty() ? Answer{} : colorAnswers.front();
    if (!colorAnswers.empty())
        colorAnswers.pop_front();
    if (a.fails)
        throw std::runtime_error("no dialog");
    return a.color;
}

void FakeForm1View::ShowZoneRows(const std::vector<int>& entries, bool withNewPlace)
{
    zoneRows = entries;
    newPlaceRow = withNewPlace;
}

void FakeForm1View::OpenPlaceDialog(const std::string& search)
{
    placeDialogOpen = true;
    placeSearch = search;
}

void FakeForm1View::ShowPlaceRows(const std::vector<std::string>& shown, int selected)
{
    placeDialogRows = shown;
    placeSelected = selected;
}

std::vector<std::string> FakeForm1View::ZoneRowTexts()
{
    std::vector<std::string> shown;
    // An entry with no stored row reads as an empty text, and the lookup adds it to the map.
    for (const int entry : zoneRows)
        shown.push_back(rows[entry]);
    if (newPlaceRow)
        shown.emplace_back("New Place...");
    return shown;
}

void FakeForm1View::SetFaceLayout(const FaceLayout& l)
{
    layout = l;
    Record("layout " + std::to_string(l.size));
}

void FakeForm1View::SetWakePeriod(int seconds)
{
    wakePeriod = seconds;
    Record("wake every " + std::to_string(seconds));
}

void FakeForm1View::SetPlaceRowCount(int count, int rowHeight)
{
    // Rows within the new count keep their texts, and added ones start empty.
    placeRows.resize(static_cast<std::size_t>(count));
    placeRowHeight = rowHeight;
    Record("place rows " + std::to_string(count));
}

void FakeForm1View::SetPlaceRow(int row, const PlaceRowTexts& texts)
{
    // A row outside the count throws here, before it is logged, so SetPlaceRowCount has to come
    // first.
    placeRows.at(static_cast<std::size_t>(row)) = texts;
    Record("place row " + std::to_string(row) + " " + texts.spoken);
}

void FakeForm1View::SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd)
{
    removeItems = removeCaptions;
    canAddPlace = canAdd;
    Record("place menu");
}

std::vector<std::string> FakeForm1View::PlaceLines() const
{
    std::vector<std::string> lines;
    // The day is left out together with its space when empty: "Tokyo 04:05".
    for (const PlaceRowTexts& row : placeRows)
        lines.push_back(row.day.empty() ? row.name + " " + row.time : row.name + " " + row.time + " " + row.day);
    return lines;
}

void FakeForm1View::Record(const std::string& call)
{
    log.push_back(call);
    // The failing call is already in the log. It must match the whole text, as "text lblSec 56"
    // does, not just its beginning.
    if (call == failOn)
        throw std::runtime_error("failed: " + call);
}

std::string FakeForm1View::Name(Control c)
{
    // The control's value is the index, so this order must follow the enum's.
    constexpr const char* kNames[] = {"Panel1", "lblHour", "lblMin", "lblSec", "lblQTH", "SelPfx"};
    return kNames[static_cast<int>(c)];
}

WindowRect FakeForm1View::Grow(const WindowRect& r, const WindowFrame& f, bool frames)
{
    if (!f.titleBar || !frames)
        return r;
    // A client of 200x100 at (101, 120) gives an outer 202x121 at (100, 100): one pixel at each
    // side and below, 20 above.
    return {r.left - kBorder, r.top - kTitle, r.width + 2 * kBorder, r.height + kTitle + kBorder};
}

WindowRect FakeForm1View::Shrink(const WindowRect& r, const WindowFrame& f, bool frames)
{
    if (!f.titleBar || !frames)
        return r;
    // The exact inverse of Grow, so setting an outer rectangle and reading it back gives the same
    // one while the frame is unchanged.
    return {r.left + kBorder, r.top + kTitle, r.width - 2 * kBorder, r.height - kTitle - kBorder};
}

} // namespace zorvane::testing
