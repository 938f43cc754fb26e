#pragma once
// A place and size of the design (or of the design at the face's size) as Qt's rectangle.
#include <QRect>

#include "window/form1_design.h"

namespace zorvane {

inline QRect FromDesign(const DesignRect& r)
{
    return {r.left, r.top, r.width, r.height};
}

} // namespace zorvane
