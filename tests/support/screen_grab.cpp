/*
 * Copies a rectangle of the root window into a QImage over an xcb connection that each call opens
 * and closes for itself, apart from any connection Qt holds. A failed connection or an unusable
 * reply gives a null image. The pixels are copied out before the reply is freed, so the returned
 * image owns its data.
 */
#include "tests/support/screen_grab.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace zorvane::testing {

QImage GrabScreen(const QRect& area)
{
    if (area.isEmpty())
        return {};
    // A rootless XWayland's root holds no picture: a nested compositor's
    // screen is the display it draws in.
    const char* screenDisplay = std::getenv("ZORVANE_TEST_SCREEN");
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(screenDisplay, nullptr),
                                                                   &xcb_disconnect);
    // xcb_connect returns an object even when it fails, so the error is asked for here and the
    // disconnect still runs.
    if (xcb_connection_has_error(c.get()))
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
    constexpr std::uint32_t kAllPlanes = ~0u;
    const auto cookie = xcb_get_image(c.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(area.x()),
                                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                      static_cast<uint16_t>(area.height()), kAllPlanes);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(c.get(), cookie, nullptr),
                                                                       &std::free);
    // A 24-bit screen's pixels come as 32 bits each, blue first: Qt's RGB32.
    constexpr int kBytesPerPixel = 4;
    // Rows of 32-bit pixels need no padding, so 200 by 100 gives 80000 bytes and one copy fills
    // the image.
    const int bytes = area.width() * area.height() * kBytesPerPixel;
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < bytes)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    std::memcpy(image.bits(), xcb_get_image_data(reply.get()), static_cast<std::size_t>(bytes));
    return image;
}

} // namespace zorvane::testing
