#pragma once
// The zone table, read from the section TimeZoneTable of the settings file.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/real6.h"

namespace zorvane {

constexpr int kZoneSlots = 451; // table entries 0..450
constexpr int kZoneRows = 450;  // list rows 0..449: one fewer than the table

struct ZoneTable {
    std::array<Real6, kZoneSlots> offsets{};
    std::array<std::string, kZoneSlots> names{};
    // Each entry's time-zone rule, a database id as the file gives it
    // (section TimeZoneRules); empty: the entry's offset is fixed.
    std::array<std::string, kZoneSlots> rules{};
};

// What the loader needs of the settings file.
class ProfileReader {
public:
    virtual ~ProfileReader() = default;
    virtual std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const = 0;
    virtual std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const = 0;
};

// The list's error for a row it does not have.
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(int index);
};

// The zone list's rows. The range check lives here so that every list
// (the window's or a test's) fails the same way.
class ZoneRowSink {
public:
    virtual ~ZoneRowSink() = default;
    void SetRow(int index, const std::string& name);

protected:
    virtual void StoreRow(int index, const std::string& name) = 0;
};

// One entry text: "+05 50 Name". Exposed for tests and tools.
struct ZoneEntry {
    std::string name;
    std::int32_t hours = 0;
    std::int32_t hundredths = 0;
};
ZoneEntry ParseZoneEntry(std::string_view text);

// A number field of an entry: blanks, then [+-]digits or $hexdigits. Reading
// stops quietly at the first other character, and then drops the sign.
std::int32_t ReadNumberField(std::u32string_view field);

// Fills table and rows from Total and the keys "0", "1", ...; throws
// ListIndexError when Total asks for more rows than the list has.
void LoadZoneTable(const ProfileReader& profile, ZoneTable& table, ZoneRowSink& rows);

} // namespace zorvane
