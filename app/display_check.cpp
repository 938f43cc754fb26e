#include "app/display_check.h"

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

#include "core/messages.h"

namespace zorvane {

namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt takes the X server unless told otherwise, or Wayland when only that
// is there.
bool ToolkitUsesX()
{
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty())
        return platform == "xcb";
    return std::getenv("DISPLAY") || !std::getenv("WAYLAND_DISPLAY");
}

} // namespace

std::optional<std::string> MissingDisplay()
{
    if (!ToolkitUsesX())
        return std::nullopt;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return std::nullopt;
    return messages::NoDisplayText(Environment("DISPLAY"));
}

} // namespace zorvane
