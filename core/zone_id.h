#pragma once
// Whether a text has the form of a name in the time-zone database
// ("Europe/Berlin"). A zone table may come from anyone, so an id is only
// ever a name, never a path: the database is asked only for ids that pass.
#include <cstddef>
#include <string_view>

namespace zorvane {

// The longest name in the database (America/Argentina/ComodRivadavia).
constexpr std::size_t kLongestZoneId = 32;

// Letters, digits, "_", "+" and "-" in parts joined by "/"; no empty part,
// no "." at all (so no ".." either), no leading "/", at most kLongestZoneId
// characters. "localtime", the machine's own zone, is no place's name.
bool IsZoneIdForm(std::string_view id);

} // namespace zorvane
