#pragma once
// A link label as a screen reader finds it: a link named by its text, its
// target as the description, and an action that opens it.
namespace zorvane {

// Installs the link's accessible interface; once per process.
void InstallHyperLinkAccessibility();

} // namespace zorvane
