#pragma once
// "zorvane --zones": the zone table of this run's settings file as the clock
// reads it, listed without a display.
#include <optional>
#include <string>

#include "core/options.h"

namespace zorvane {

// The listing of the file --settings names, else of the usual one.
EarlyExit ZonesListing(const std::optional<std::string>& settingsFile);

} // namespace zorvane
