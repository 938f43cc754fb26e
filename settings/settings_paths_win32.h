#pragma once
// The settings file's place on Windows: beside the executable, as the
// program has always kept it; when that folder takes no file (a program
// under Program Files), the user's own %APPDATA%\Zorvane\zorvane.INI, seeded
// from the file beside the executable while it does not exist yet.
#include <string>

#include "settings/settings_paths.h"

namespace zorvane {

// The paths for this executable and this user's application-data folder
// (empty when the system names none). Creates the user's folder when it is
// the one to be written.
SettingsPaths WindowsSettingsPaths(const std::wstring& executablePath, const std::wstring& appData);

// The same for the running program: GetModuleFileNameW and %APPDATA%; or,
// for a file the user named (--settings), that file, seeded from the file
// beside the executable while it does not exist yet.
SettingsPaths RunningProgramSettingsPaths(const std::wstring& chosenFile = {});

} // namespace zorvane
