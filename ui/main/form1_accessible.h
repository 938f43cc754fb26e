#pragma once
// What a screen reader finds in the clock window: a frame named after the
// program; the clock panel named by the face it shows ("07:05:09, India"),
// its digit and location labels still there with their own texts; the zone
// list named after its caption. The caption lies beneath the panel and is
// never seen, so readers are not shown it. Names are put together when a
// reader asks, and a change is announced only while one listens: the tick
// does nothing more when none does.
#include <QString>

#include "window/form1_view.h"

namespace zorvane {

class Form1Widget;

// Installs the window's accessible interfaces; once per process.
void InstallForm1Accessibility();

// The face as it reads: the three digit texts, then the zone, "07:05:09, India".
QString FaceName(const Form1Widget& form);

// The name the zone list carries: its caption, or, while the caption still
// holds its design placeholder, the location the caption will be given.
QString ZoneListName(const Form1Widget& form);

// Tells a listening reader what a change of control's text changed with it.
void AnnounceTextChange(Form1Widget& form, Control control);

} // namespace zorvane
