#pragma once
// "zorvane --zones": the zone table of this run's settings file as the clock
// reads it, printed without a display.
#include <optional>
#include <string>

namespace zorvane {

bool AsksForZones(int argc, const char* const* argv);

// Prints the listing of this run's settings file (--settings FILE, else
// the usual one); the exit status.
int PrintZones(const std::optional<std::string>& settingsFile);

} // namespace zorvane
