#pragma once
// The X connection Qt holds, for the pieces that talk to the X server
// themselves; null off X11.
struct xcb_connection_t;

namespace zorvane::x11 {

xcb_connection_t* Connection();

} // namespace zorvane::x11
