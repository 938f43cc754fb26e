#pragma once
// The design's places and sizes as Qt's; Qt scales them for the screen.
#include <QPoint>
#include <QRect>

#include "window/design_geometry.h"

namespace zorvane {

inline QRect FromDesign(const DesignRect& r)
{
    return {r.left, r.top, r.width, r.height};
}

inline QPoint FromDesign(const DesignPoint& p)
{
    return {p.left, p.top};
}

} // namespace zorvane
