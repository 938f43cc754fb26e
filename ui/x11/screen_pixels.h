#pragma once
// Qt places windows in its own scaled coordinates: at 120 dots per inch a
// screen of 1280 pixels is 1024 wide to Qt. The settings file keeps screen
// pixels, so every place crosses this boundary, in both directions.
#include <QPoint>
#include <QRect>

namespace zorvane {

// A point in Qt's coordinates as the screen's pixels, and back. Each screen
// keeps its origin; distances from it scale by the screen's pixel ratio.
QPoint ToScreenPixels(const QPoint& scaled);
QPoint FromScreenPixels(const QPoint& pixels);

// A screen's area in its pixels.
QRect ScreenPixelRect(const QRect& scaledArea);

} // namespace zorvane
