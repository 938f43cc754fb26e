#pragma once
// One one-pixel ring of a bevel: a raised ring has its left and top sides in
// the button-highlight color and its right and bottom sides in the
// button-shadow color, a lowered ring the reverse. Those are DrawEdge's
// raised inner and sunken outer edges (its other two use the dark shadow
// and the light colors).
#include <windows.h>

#include "window/looks.h"

namespace zorvane::win32 {

// Draws the ring on r's edge and shrinks r by it.
inline void Ring(HDC dc, RECT& r, Bevel bevel)
{
    DrawEdge(dc, &r, bevel == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&r, -1, -1);
}

} // namespace zorvane::win32
