#pragma once
// A part of the screen as the X display in DISPLAY shows it now, or the
// display in ZORVANE_TEST_SCREEN, where a nested compositor draws. The test's
// own Qt application stays on the display it started with, while each
// session of a test may run a display of its own.
#include <QImage>
#include <QRect>

namespace zorvane::testing {

// Null when the display does not answer or the part lies off the screen.
QImage GrabScreen(const QRect& area);

} // namespace zorvane::testing
