#pragma once
// Whether the X display the toolkit will open is there: without it Qt
// aborts with a core dump and advice to reinstall, where a user over ssh
// needs one line saying there is no display.
#include <optional>
#include <string>

namespace zorvane {

// The line to print when the X display the toolkit would use cannot be
// opened; nothing when it can, or when the toolkit will use another
// platform (one the user chose, or Wayland): PlatformStartWatch tells when
// that one cannot start.
std::optional<std::string> MissingDisplay();

} // namespace zorvane
