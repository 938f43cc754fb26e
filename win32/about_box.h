#pragma once
// The About window AboutBox: a modal dialog over the main window with the
// program's icon, name, credits, picture and two links.
#include <windows.h>

#include "win32/design.h"

namespace zorvane::win32 {

// Registers the link control the dialog uses.
void RegisterAboutBox(HINSTANCE instance);

// Created, shown modally and destroyed; returns when it is closed.
void ShowAboutBox(HINSTANCE instance, HWND owner, const DesignScale& scale);

} // namespace zorvane::win32
