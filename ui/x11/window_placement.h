#pragma once
// The Qt window's side of FramePlacement: it reads the window and its frame
// from the X server (from Qt off X11), carries out what the placement asks,
// and polls while the window is on its way to a place. Places are screen
// pixels; sizes cross here from the design's pixels, which Qt scales, to
// the screen's.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWindow>

#include "ui/x11/frame_placement.h"
#include "ui/x11/x11_display.h"

class QWidget;

namespace zorvane {

class WindowPlacement : public QObject, private PlacementRequests {
    Q_OBJECT
public:
    WindowPlacement(QWidget* window, const x11::WindowManager& manager);

    // Outer place and size, the size in the design's pixels; the client is
    // never lower than leastHeight. frameChanges: the window manager is
    // about to draw the title bar's frame or take it away, and that is
    // waited for.
    void Place(const QRect& outer, int leastHeight, bool frameChanges, bool titleBar);

    // A new client size (the design's pixels), the place kept.
    void Resize(const QSize& client);

    // Where the window is now, frame and all (the size in the design's
    // pixels): the place asked for while it is on its way there.
    QRect Outer() const;

    // The window or its frame changed on the display.
    void Observe();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeClient(ClientSize size) override;
    void MoveManaged(int clientLeft, int clientTop, ClientSize size) override;
    void MoveUnmanaged(int clientLeft, int clientTop) override;

    WindowReading Reading() const;
    bool Shown() const;
    int ToPixels(int design) const;
    int ToDesign(int pixels) const;
    void FollowState();
    void WatchExposure();
    void RefreshScene();

    QWidget* window_;
    const x11::WindowManager& manager_;
    FramePlacement placement_;
    QTimer limit_; // a window manager that never answers is not waited for
    QTimer recheck_;
    QPointer<QWindow> watched_;
    bool reframed_ = false;  // the manager's scene is laid out again once the new frame settles
    bool askLayout_ = false; // the manager lays a new frame out only when asked
};

} // namespace zorvane
