#pragma once
// "zorvane --zones": the zone table of this run's settings file as the clock
// reads it, printed without a display.
namespace zorvane {

bool AsksForZones(int argc, const char* const* argv);

// Prints the listing; the exit status.
int PrintZones();

} // namespace zorvane
