#pragma once
// Who made the program, its licence (LICENSE, MIT) and where to reach them:
// the one place these live.
#include "generated/zorvane_version.h"

namespace zorvane::credits {

inline constexpr const char* kVersion = "V " ZORVANE_VERSION;
inline constexpr const char* kLines[3] = {"A desktop clock for any zone", "by the Zorvane developers",
                                          "Free software, MIT License"};
// Addresses under a domain reserved for examples until the project has its own.
inline constexpr const char* kWebPage = "https://www.example.org/zorvane";
inline constexpr const char* kMail = "zorvane@example.org";
inline constexpr const char* kMailSubject = "Zorvane";

} // namespace zorvane::credits
