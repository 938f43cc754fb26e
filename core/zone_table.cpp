/*
 * Turns the numbered texts of the settings file into table entries and list rows. LoadZoneTable
 * reads a count, then one text per index; ParseZoneEntry cuts each at fixed character positions
 * and has ReadNumberField read both numbers. SetRow checks the index before StoreRow sees it, and
 * its exception leaves the load with everything stored so far kept.
 */
#include "core/zone_table.h"

#include "core/clock.h"
#include "core/messages.h"
#include "core/text.h"

namespace zorvane {

namespace {
constexpr std::size_t kEntryChars = 255;
constexpr std::size_t kNameStart = 7; // the name starts at the eighth character

int DigitValue(char32_t c, bool hex)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (hex && c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a' + 10);
    if (hex && c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A' + 10);
    return -1;
}
} // namespace

ListIndexError::ListIndexError(int index) : std::out_of_range(messages::ListIndexTooLarge(index))
{
}

void ZoneRowSink::SetRow(int index, const std::string& name)
{
    if (index < 0 || index >= kZoneRows)
        throw ListIndexError(index);
    StoreRow(index, name);
}

std::int32_t ReadNumberField(std::u32string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == U' ')
        ++i;
    bool negative = false;
    bool hex = false;
    if (i < field.size() && field[i] == U'$') {
        hex = true;
        ++i;
    } else if (i < field.size() && (field[i] == U'+' || field[i] == U'-')) {
        negative = field[i] == U'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < field.size(); ++i) {
        const int digit = DigitValue(field[i], hex);
        // A trailing blank ends the reading too: "-05" gives -5, but "-5 " gives 5.
        if (digit < 0)
            return static_cast<std::int32_t>(value); // stopped early: no sign
        value = value * (hex ? 16 : 10) + digit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

ZoneEntry ParseZoneEntry(std::string_view text)
{
    // Decoded first so that the positions count characters, not bytes. In "+05 50 Name",
    // characters 0 to 2 give 5, characters 4 and 5 give 50, and the name starts at 7.
    const std::u32string chars = DecodeUtf8(LeftChars(text, kEntryChars));
    const std::u32string_view view(chars);
    ZoneEntry entry;
    // substr throws for a start past the end, so short texts keep the defaults: "Nil" gives an
    // empty name and two zeros.
    if (view.size() > kNameStart)
        entry.name = EncodeUtf8(view.substr(kNameStart));
    entry.hours = ReadNumberField(view.substr(0, 3));
    if (view.size() > 4)
        entry.hundredths = ReadNumberField(view.substr(4, 2));
    return entry;
}

void LoadZoneTable(const ProfileReader& profile, ZoneTable& table, ZoneRowSink& rows)
{
    const std::int32_t total = profile.ReadInteger("TimeZoneTable", "Total", 0);
    for (std::int32_t i = 0; i < total && i < kZoneSlots; ++i) {
        const ZoneEntry entry = ParseZoneEntry(profile.ReadString("TimeZoneTable", std::to_string(i), "Nil"));
        // Stored before the row is set: with a Total above 450, slot 450 gets its name but not its
        // offset.
        table.names[i] = entry.name;
        rows.SetRow(i, entry.name); // row 450 does not exist: the load ends there
        table.offsets[i] = MakeZoneOffset(entry.hours, entry.hundredths);
    }
}

} // namespace zorvane
