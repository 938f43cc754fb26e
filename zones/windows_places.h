#pragma once
// Windows has no tz database of its own: the places are the tz database's
// tables as they were when the program was built, and of them the system
// offers those whose Windows zone it has (a place whose rule the registry's
// zones cannot give is left out where the rows are made).
#include <memory>

#include "core/place_catalog.h"

namespace zorvane {

std::unique_ptr<PlaceCatalog> WindowsPlaces();

} // namespace zorvane
