#pragma once
// Shows a label straight in its own X window, from images the X server
// keeps: once a text has been shown, showing it again costs one copy
// request, with no repaint through Qt and no pixels sent. A digit label
// shows the same 60 texts over and over, so after its first minute a new
// second is that one request. The label numbers its texts; an image is
// kept under its text's number.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace zorvane::x11 {

class LabelPainter {
public:
    // Text number `text` on the label, in screen pixels; a plain function,
    // called with the label, as a new second must not build a function object.
    using Render = QImage (*)(const QWidget& label, int text);

    // Whether the display takes the images Qt paints (32 bits a pixel,
    // 0xRRGGBB) as they are: then a label can be shown this way.
    static bool Supported();

    explicit LabelPainter(const QWidget* label); // a label with its own X window
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    // Shows the image kept for text number `text`, made by render the first time or
    // when the label's size in screen pixels is no longer the kept one's
    // (a text's size follows from the font, unless the screen's scale
    // changed). False where the label has no X window yet.
    bool Show(int text, const QSize& size, Render render);
    // Makes the image of text number `text` at `size` ahead, unless it is
    // kept already, and shows nothing. False where the label has no X window.
    bool Prepare(int text, const QSize& size, Render render);

    // Forgets every kept image, as the label's font or colors changed.
    void Forget();

private:
    struct Image {
        std::uint32_t pixmap = 0;
        std::uint16_t width = 0, height = 0;
    };
    const Image* Made(int text, const QSize& size, Render render);
    bool Attach(std::uint32_t window);
    Image Upload(const QImage& image);
    void Release();

    const QWidget* label_;
    // Qt's connection, asked for once: finding it anew (the native
    // interface's lookup by name) each second cost more than the copy.
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0, gc_ = 0;
    std::uint8_t depth_ = 0;
    std::vector<Image> images_; // by the text's number; no pixmap where none is kept
};

} // namespace zorvane::x11
