#pragma once
// Texts as a search compares them: "São Paulo", "SAO_PAULO" and "sao paulo"
// are all "sao paulo", so a user types a name as it comes to mind.
#include <string>
#include <string_view>

namespace zorvane {

// Lower case, the accents of Latin letters dropped ("Zürich" is "zurich",
// "Ærø" is "aero"), "_" read as a blank (zone ids spell blanks so). Other
// characters stay as they are; bytes that are not UTF-8 are one U+FFFD each.
std::string FoldForSearch(std::string_view utf8);

// Whether the folded text holds the folded needle; an empty needle is in
// every text.
bool FoldedContains(std::string_view foldedText, std::string_view foldedNeedle);

} // namespace zorvane
