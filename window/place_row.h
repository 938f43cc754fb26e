#pragma once
// What one row of more places shows.
#include <string>

namespace zorvane {

struct PlaceRowTexts {
    std::string name;   // the entry's name, as written
    std::string time;   // "04:05"
    std::string day;    // "+1", "-1"; empty on the big clock's day
    std::string spoken; // what a screen reader reads: "Tokyo, 04:05, +1 day"
    bool operator==(const PlaceRowTexts&) const = default;
};

} // namespace zorvane
