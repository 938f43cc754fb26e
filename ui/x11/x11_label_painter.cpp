/*
 * Shows a label by copying a pixmap held in the X server onto the label's own window. Show and
 * Prepare both go through Made, which attaches to the window when its id has changed and uploads
 * an image that is missing or of another size. The graphics context and the pixmaps are made for
 * one window, so attaching to a new one drops them all. Pixels are sent in Qt's own layout, so
 * Supported must have said yes before any of this is used.
 */
#include "ui/x11/x11_label_painter.h"

#include <QSysInfo>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "core/every_second.h"

#include "ui/x11/x11_connection.h"

namespace zorvane::x11 {

namespace {

constexpr std::uint8_t kBitsPerPixel = 32;

const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen)
{
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data;
    return nullptr;
}

bool PixelsOf32Bits(const xcb_setup_t* setup, std::uint8_t depth)
{
    // Qt's RGB32 rows are four bytes a pixel with no further padding. They fit only if the server
    // stores this depth in 32 bits and pads its rows to 32.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            return f.data->bits_per_pixel == kBitsPerPixel && f.data->scanline_pad == kBitsPerPixel;
    return false;
}

} // namespace

bool LabelPainter::Supported()
{
    xcb_connection_t* c = Connection();
    if (!c || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const xcb_visualtype_t* visual = RootVisual(screen);
    return setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && visual &&
           visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF &&
           (screen->root_depth == 24 || screen->root_depth == 32) && PixelsOf32Bits(setup, screen->root_depth);
}

LabelPainter::LabelPainter(const QWidget* label) : label_(label)
{
}

LabelPainter::~LabelPainter()
{
    Release();
}

ZORVANE_EVERY_SECOND bool LabelPainter::Show(int text, const QSize& size, Render render)
{
    // Made comes first because it also sets the connection, window and graphics context used by
    // the copy.
    const Image* kept = Made(text, size, render);
    if (!kept)
        return false;
    xcb_copy_area(connection_, kept->pixmap, window_, gc_, 0, 0, 0, 0, kept->width, kept->height);
    xcb_flush(connection_);
    return true;
}

bool LabelPainter::Prepare(int text, const QSize& size, Render render)
{
    if (!Made(text, size, render))
        return false;
    xcb_flush(connection_);
    return true;
}

ZORVANE_EVERY_SECOND const LabelPainter::Image* LabelPainter::Made(int text, const QSize& size, Render render)
{
    // internalWinId gives 0 while the label has no native window, where winId would create one.
    const auto window = static_cast<std::uint32_t>(label_->internalWinId());
    if (text < 0 || !window || (window != window_ && !Attach(window)))
        return nullptr;
    const auto index = static_cast<std::size_t>(text);
    // Asking for text 59 first makes 60 entries; those not yet made have pixmap 0.
    if (index >= images_.size())
        images_.resize(index + 1);
    Image& kept = images_[index];
    // The kept size is that of the image render returned, so render must return exactly `size`, or
    // the image is uploaded anew at each call.
    if (kept.pixmap && QSize(kept.width, kept.height) != size) {
        xcb_free_pixmap(connection_, kept.pixmap);
        kept = Image{};
    }
    if (!kept.pixmap)
        kept = Upload(render(*label_, text));
    // The pointer leads into images_, so it holds only until the list grows or Forget clears it.
    return &kept;
}

void LabelPainter::Forget()
{
    // Asks for the connection again instead of using connection_, which would dangle if the label
    // outlived Qt's application object. The server frees the pixmaps itself when a connection
    // closes.
    if (xcb_connection_t* c = Connection())
        for (const Image& image : images_)
            if (image.pixmap)
                xcb_free_pixmap(c, image.pixmap);
    images_.clear();
}

// The window's depth is asked once: Qt may have given it a visual other
// than the root's, and the kept images must match it.
bool LabelPainter::Attach(std::uint32_t window)
{
    Release();
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!geometry || !PixelsOf32Bits(xcb_get_setup(c), geometry->depth))
        return false;
    depth_ = geometry->depth;
    connection_ = c;
    window_ = window;
    gc_ = xcb_generate_id(c);
    // Left on, graphics exposures would have the server answer each copy with an event.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

LabelPainter::Image LabelPainter::Upload(const QImage& source)
{
    xcb_connection_t* c = connection_;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    Image kept{xcb_generate_id(c), static_cast<std::uint16_t>(image.width()),
               static_cast<std::uint16_t>(image.height())};
    xcb_create_pixmap(c, depth_, kept.pixmap, window_, kept.width, kept.height);
    // In bands of rows that fit one request.
    constexpr std::uint32_t kRequestHeader = 24;
    // The server's limit counts units of 4 bytes. At 65535 units 262116 bytes are left for pixels;
    // a row of 400 pixels takes 1600, so a band is 163 rows, and an image 200 rows high goes as
    // 163 and 37.
    const std::uint32_t longest = xcb_get_maximum_request_length(c) * 4 - kRequestHeader;
    const auto line = static_cast<std::uint32_t>(image.bytesPerLine());
    const int band = std::max<int>(1, static_cast<int>(longest / line));
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, kept.pixmap, gc_, kept.width, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(y), 0, depth_, line * static_cast<std::uint32_t>(rows),
                      image.constScanLine(y));
    }
    return kept;
}

void LabelPainter::Release()
{
    Forget();
    if (xcb_connection_t* c = Connection(); c && gc_)
        xcb_free_gc(c, gc_);
    // With window_ at 0, the next Made attaches again, also after a failed Attach.
    gc_ = 0;
    window_ = 0;
    connection_ = nullptr;
}

} // namespace zorvane::x11
