#pragma once
// The application's error box: captioned with the application's name, a
// stop icon and OK.
#include <QString>
#include <string>

class QWidget;

namespace zorvane {

// The text as the box shows it: a full stop is added when the last
// character's code lies above that of the full stop.
QString ErrorText(const std::string& message);

void ShowErrorBox(const std::string& message, QWidget* parent = nullptr);

} // namespace zorvane
