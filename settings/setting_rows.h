#pragma once
// A value the program keeps in the settings file, described in one row:
// where it is, the member of the program's values that holds it, how the
// stored number becomes the value, its default and the numbers it takes.
// Reading and writing follow from the rows: the close writes them in the
// rows' order, start-up reads them in the order of their read steps.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/zone_table.h"

#include "settings/ini/profile_values.h"
#include "settings/settings_file.h"

namespace zorvane {

// How the stored number becomes the value.
enum class SettingKind {
    Integer,  // a number within the row's range; any other, the default
    OnlyOne,  // 1 is on, every other number off; written as 1 or 0
    Boolean,  // 0 is off, every other number on; written as "1" or "0"
    LowByte,  // its low 8 bits
    OneOf,    // one of the row's choices; any other number, the default
    Numbered, // the count under the row's key, then the keys "0", "1", ...
              // one number each within the row's range
};

struct SettingRange {
    std::int32_t least = std::numeric_limits<std::int32_t>::min();
    std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr bool Holds(std::int32_t n) const { return n >= least && n <= most; }
};

template <class Values>
using SettingMember =
    std::variant<std::int32_t Values::*, bool Values::*, std::uint8_t Values::*, std::vector<std::int32_t> Values::*>;

template <class Values>
struct SettingRow {
    std::string_view section;
    std::string_view key; // Numbered: the count's key ("Total")
    SettingMember<Values> member;
    SettingKind kind;
    std::int32_t fallback; // the stored number when the key is missing, unreadable or not one the row takes
    int readStep;          // start-up reads the rows by this, lowest first
    SettingRange range{};  // Integer, and each entry of Numbered
    std::span<const std::int32_t> choices{}; // OneOf
    int mostEntries = 0;                     // Numbered: a larger count reads this many
};

// What a number read from the file stores, by the row's kind.
template <class Values>
constexpr std::int32_t KindReading(const SettingRow<Values>& row, std::int32_t n)
{
    switch (row.kind) {
    case SettingKind::Integer: return row.range.Holds(n) ? n : row.fallback;
    case SettingKind::Numbered: return n; // its entries are read one by one (ReadEntries)
    case SettingKind::OnlyOne: return n == 1 ? 1 : 0;
    case SettingKind::Boolean: return n != 0 ? 1 : 0;
    case SettingKind::LowByte: return n & 0xFF;
    case SettingKind::OneOf: return std::ranges::find(row.choices, n) != row.choices.end() ? n : row.fallback;
    }
    return row.fallback;
}

// The value of a one-number row as the number the file stores, and back
// (of a Numbered row: how many entries it holds).
template <class Values>
std::int32_t StoredNumber(const Values& values, const SettingRow<Values>& row)
{
    return std::visit(
        [&](auto member) -> std::int32_t {
            const auto& value = values.*member;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::vector<std::int32_t>>)
                return static_cast<std::int32_t>(value.size());
            else
                return static_cast<std::int32_t>(value);
        },
        row.member);
}

template <class Values>
void ApplyStoredNumber(Values& values, const SettingRow<Values>& row, std::int32_t n)
{
    const std::int32_t stored = KindReading(row, n);
    std::visit(
        [&](auto member) {
            auto& value = values.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>)
                value = stored != 0;
            else if constexpr (!std::is_same_v<Value, std::vector<std::int32_t>>)
                value = static_cast<Value>(stored);
        },
        row.member);
}

// Numbered entries that are missing, unreadable or out of range are left out.
template <class Values>
std::vector<std::int32_t> ReadEntries(const ProfileReader& file, const SettingRow<Values>& row)
{
    const std::int32_t count = std::clamp(file.ReadInteger(row.section, row.key, 0), 0, row.mostEntries);
    std::vector<std::int32_t> entries;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto n = ParseProfileInteger(file.ReadString(row.section, std::to_string(i), ""));
        if (n && row.range.Holds(*n))
            entries.push_back(*n);
    }
    return entries;
}

template <class Values>
void ReadRow(const ProfileReader& file, const SettingRow<Values>& row, Values& values)
{
    if (row.kind == SettingKind::Numbered)
        values.*std::get<std::vector<std::int32_t> Values::*>(row.member) = ReadEntries(file, row);
    else
        ApplyStoredNumber(values, row, file.ReadInteger(row.section, row.key, row.fallback));
}

template <class Values>
void WriteRow(ProfileWriter& file, const SettingRow<Values>& row, const Values& values)
{
    switch (row.kind) {
    case SettingKind::Boolean: file.WriteBool(row.section, row.key, StoredNumber(values, row) != 0); break;
    case SettingKind::Numbered: {
        const auto& entries = values.*std::get<std::vector<std::int32_t> Values::*>(row.member);
        file.WriteInteger(row.section, row.key, static_cast<std::int32_t>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            file.WriteInteger(row.section, std::to_string(i), entries[i]);
        break;
    }
    default: file.WriteInteger(row.section, row.key, StoredNumber(values, row));
    }
}

// Every value its default: what a missing file reads as.
template <class Values, std::size_t N>
void ApplyDefaults(Values& values, const std::array<SettingRow<Values>, N>& rows)
{
    for (const SettingRow<Values>& row : rows)
        if (row.kind != SettingKind::Numbered)
            ApplyStoredNumber(values, row, row.fallback);
}

// The rows' indexes in the order start-up reads them.
template <class Values, std::size_t N>
constexpr std::array<std::size_t, N> ReadOrder(const std::array<SettingRow<Values>, N>& rows)
{
    std::array<std::size_t, N> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return rows[i].readStep; });
    return order;
}

// Every row in its read order; readOther reads, at otherStep (a step no row
// holds), what the rows do not describe.
template <class Values, std::size_t N>
Values ReadRows(const ProfileReader& file, const std::array<SettingRow<Values>, N>& rows, int otherStep,
                const std::function<void()>& readOther)
{
    Values values;
    bool otherRead = !readOther;
    for (const std::size_t i : ReadOrder(rows)) {
        if (!otherRead && rows[i].readStep > otherStep) {
            readOther();
            otherRead = true;
        }
        ReadRow(file, rows[i], values);
    }
    if (!otherRead)
        readOther();
    return values;
}

// Every row, in the rows' order.
template <class Values, std::size_t N>
void WriteRows(ProfileWriter& file, const std::array<SettingRow<Values>, N>& rows, const Values& values)
{
    for (const SettingRow<Values>& row : rows)
        WriteRow(file, row, values);
}

} // namespace zorvane
