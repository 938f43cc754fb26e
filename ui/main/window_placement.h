#pragma once
// Puts a top-level window where its outer frame's top-left corner should be,
// in screen pixels, with the frame the window manager draws for it.
//
// A window manager applies its own gravity to a frame change after the
// program has placed the window, so a place that comes with a new frame
// waits until the manager reports the frame it drew (_NET_FRAME_EXTENTS);
// then the manager is asked to move the window (EWMH), past Qt, whose idea
// of the frame may still be the old one. Until the window shows where it
// was put, the place asked for is the window's place.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <optional>

class QWidget;

namespace zorvane {

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget* window);

    // Outer place and size: left and top in screen pixels, the size in the
    // design's pixels (Qt scales them). frameChanges: the window manager is
    // about to draw a new frame, so the client's size waits for it.
    void Place(const QRect& outer, bool frameChanges);

    // A new client size (the design's pixels), the place kept.
    void Resize(const QSize& client);

    // Where the window is now, frame and all: the place asked for while it
    // is on its way there.
    QRect Outer() const;

    // The window manager's frame in screen pixels.
    QMargins FramePixels() const;

    // What the window manager did; the window passes its X events on.
    void Mapped();
    void FrameChanged();
    void Moved();

private:
    void PlaceNow();
    void End();
    QMargins FrameScaled() const;

    QWidget* window_;
    std::optional<QRect> pending_;
    bool awaitingFrame_ = false;
    QTimer limit_; // a window manager that never answers is not waited for
    QTimer recheck_;
};

} // namespace zorvane
