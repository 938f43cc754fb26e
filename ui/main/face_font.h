#pragma once
// The digits' font. The design's Arial bold fits "20:" into the 40 pixels
// from one digit label to the next; a font the system puts in its place may
// be wider, and each label's background would then paint over the colon of
// the label before it.
#include <QFont>

namespace zorvane {

// The design's font at a pixel height, with Liberation Sans (Arial's
// metrics) wherever the design's Windows fonts are missing.
QFont DesignFont(const QString& family, int pixels, bool bold);

// The font made smaller, if need be, until two of its widest digits and a
// colon fit into pitch pixels.
QFont FitToPitch(QFont font, int pitch);

} // namespace zorvane
