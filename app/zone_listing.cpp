/*
 * Builds the zone listing as one text: the settings file, the time, an aligned table of the zones
 * and any error from loading them. The zone table is loaded first and its rules are read into it,
 * then each entry becomes a row of ready-made cells. Place marks are added to the finished rows,
 * and the column widths are measured over all rows, heading included, before any line is written.
 */
#include "app/zone_listing.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/text.h"
#include "core/unix_time.h"
#include "core/zone_id.h"

#include "settings/more_places_section.h"
#include "settings/settings_keys.h"
#include "settings/zone_rules_section.h"

namespace zorvane {

namespace {

constexpr std::size_t kMaxNameColumn = 32; // longer names push their line's later columns out
constexpr std::string_view kGap = "  ";

// The zone list's rows are not shown here; the table is loaded all the same.
class NoRows : public ZoneRowSink {
protected:
    void StoreRow(int, const std::string&) override {}
};

std::string OffsetText(long long minutesEast)
{
    // The sign is taken off first so that it prints once: -210 gives "-03:30", and -30 gives
    // "-00:30", where -30 / 60 alone would lose the minus.
    const long long magnitude = minutesEast < 0 ? -minutesEast : minutesEast;
    char text[32];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutesEast < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

std::string InstantText(UnixSeconds at)
{
    const UtcTime t = UtcTimeAt(at);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
    return text;
}

// The width counts decoded characters, not bytes: "Zürich" takes six columns although it is seven
// bytes in UTF-8. Text already as wide as the column comes back unchanged.
std::string Padded(std::string text, std::size_t width)
{
    const std::size_t chars = DecodeUtf8(text).size();
    if (chars < width)
        text.append(width - chars, ' ');
    return text;
}

// The cells of one line as text; next comes last and is not padded, so place marks can lengthen it
// without moving a column.
struct Row {
    std::string index, name, fixed, rule, now, next;
};

Row RowOf(const ZoneTable& table, std::size_t i, const ZoneRules& rules, UnixSeconds now)
{
    const OffsetShift shift = ShiftOf(table.offsets[i]);
    // Hours and minutes are joined into minutes: 5 and 30 make 330, shown as "+05:30". Now starts
    // as a copy of this offset and keeps it when there is no rule or the rule's zone is not found.
    Row row{std::to_string(i), table.names[i], OffsetText(shift.hours * 60 + shift.minutes), "-", "", ""};
    row.now = row.fixed;
    const std::string& id = table.rules[i];
    if (id.empty()) {
        row.next = "fixed";
        return row;
    }
    row.rule = id;
    // An id of the wrong form is not looked up at all; it ends as "unknown zone", just like one
    // the rules do not know.
    const std::optional<RuleOffset> found = IsZoneIdForm(id) ? rules.OffsetAt(id, now) : std::nullopt;
    if (!found) {
        row.next = "unknown zone";
        return row;
    }
    row.now = OffsetText(found->minutesEast);
    row.next = found->nextChange ? InstantText(*found->nextChange) : "none known";
    return row;
}

// The places the clock shows beneath it, as start-up checks them; lines[0]
// is the heading, so entry i is line i + 1.
void MarkPlaces(const ProfileReader& settings, std::vector<Row>& lines)
{
    const std::int32_t area = ReadSettings(settings, [](const ProfileReader&) {}).area;
    // Only shown places are counted, so the numbers have no gaps: if the second of three is
    // skipped, the others are place 1 and place 2.
    int shown = 0;
    for (const CheckedPlace& place : CheckPlaces(ReadMorePlaces(settings), LoadedZoneEntries(settings), area))
        if (place.skip == PlaceSkip::Shown)
            lines[static_cast<std::size_t>(place.entry) + 1].next += "  (place " + std::to_string(++shown) + ")";
}

} // namespace

std::string ZoneListing(const ProfileReader& settings, std::string_view settingsPath, const ZoneRules& rules,
                        UnixSeconds now)
{
    std::string text = "Settings file: " + std::string(settingsPath) + "\n";
    ZoneTable table;
    NoRows rows;
    std::string tableError;
    try {
        LoadZoneTable(settings, table, rows);
    } catch (const ListIndexError& e) {
        tableError = e.what(); // the clock shows the same error and keeps what loaded
    }
    // This runs after a failed load too, so the entries that did load can still get their rules.
    ReadZoneRules(settings, table);
    // Total comes from the settings, so it is capped at kZoneSlots before it bounds the loop over
    // the table. A missing, zero or negative value ends the listing below.
    const std::int32_t total = std::min(settings.ReadInteger("TimeZoneTable", "Total", 0), kZoneSlots);
    if (total <= 0)
        return text + "No zones: the section [TimeZoneTable] has no entries (Total is missing or 0).\n";

    std::vector<Row> lines{{"Entry", "Name", "Fixed", "Rule", "Now", "Next change"}};
    for (std::size_t i = 0; i < static_cast<std::size_t>(total); ++i)
        lines.push_back(RowOf(table, i, rules, now));
    MarkPlaces(settings, lines);
    // A name of 40 characters counts as 32 here, so it pushes only its own line out, by 8, and
    // does not widen the column for the rest.
    std::size_t widths[5] = {};
    for (const Row& r : lines) {
        const std::string* cells[5] = {&r.index, &r.name, &r.fixed, &r.rule, &r.now};
        for (int c = 0; c < 5; ++c)
            widths[c] = std::max(widths[c], std::min(DecodeUtf8(*cells[c]).size(), kMaxNameColumn));
    }
    text += "Offsets now at " + InstantText(now) + "\n";
    for (const Row& r : lines) {
        // The index is aligned to the right. The subtraction cannot go below zero: widths[0] is
        // the largest of these same cells, and digits or "Entry" stay well under the cap.
        std::string line = std::string(widths[0] - r.index.size(), ' ') + r.index;
        for (const auto& [cell, width] : {std::pair{&r.name, widths[1]}, std::pair{&r.fixed, widths[2]},
                                          std::pair{&r.rule, widths[3]}, std::pair{&r.now, widths[4]}})
            line += std::string(kGap) + Padded(*cell, width);
        line += std::string(kGap) + r.next;
        text += line + "\n";
    }
    if (!tableError.empty())
        text += tableError + "\n";
    return text;
}

} // namespace zorvane
