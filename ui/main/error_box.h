#pragma once
// The application's error box: captioned with the application's name, a
// stop icon and OK.
#include <QString>
#include <string>

class QWidget;

namespace zorvane {

// Shows text as it is (messages::ErrorBoxText makes it from an error).
void ShowErrorBox(const std::string& text, QWidget* parent = nullptr);

} // namespace zorvane
