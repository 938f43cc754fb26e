#include "ui/main/window_placement.h"

#include <QWidget>
#include <QWindow>

#include "ui/main/screen_pixels.h"
#include "ui/main/x11_display.h"

namespace zorvane {

namespace {

// How long a window manager may take over a new frame or place before the
// window's own geometry is believed as it is.
constexpr int kSettleLimitMs = 2000;
// A window already where it was put gets no event to say so: while a place
// is pending, the X server is asked this often.
constexpr int kRecheckMs = 50;

QMargins Scaled(const QMargins& m, qreal factor)
{
    return QMargins(qRound(m.left() * factor), qRound(m.top() * factor), qRound(m.right() * factor),
                    qRound(m.bottom() * factor));
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), window_(window)
{
    limit_.setSingleShot(true);
    recheck_.setInterval(kRecheckMs);
    connect(&recheck_, &QTimer::timeout, this, &WindowPlacement::Moved);
    connect(&limit_, &QTimer::timeout, this, [this] {
        if (awaitingFrame_) {
            awaitingFrame_ = false;
            PlaceNow();
        }
        End();
    });
}

void WindowPlacement::Place(const QRect& outer, bool frameChanges)
{
    pending_ = outer;
    awaitingFrame_ = frameChanges && window_->isVisible() && x11::WindowManagerRunning();
    limit_.start(kSettleLimitMs);
    recheck_.start();
    if (!awaitingFrame_)
        PlaceNow();
}

// As the window manager says, else Qt's (scaled) margins scaled back.
QMargins WindowPlacement::FramePixels() const
{
    if (const std::optional<QMargins> extents = x11::FrameExtents(window_))
        return *extents;
    const QWindow* window = window_->windowHandle();
    return window ? Scaled(window->frameMargins(), window_->devicePixelRatioF()) : QMargins();
}

QMargins WindowPlacement::FrameScaled() const
{
    return Scaled(FramePixels(), 1.0 / window_->devicePixelRatioF());
}

QRect WindowPlacement::Outer() const
{
    if (pending_)
        return *pending_;
    const QMargins frame = FramePixels();
    const QPoint client = x11::ClientOrigin(window_).value_or(ToScreenPixels(window_->geometry().topLeft()));
    const QSize size = window_->size().grownBy(FrameScaled());
    return QRect(client - QPoint(frame.left(), frame.top()), size);
}

// The client's size follows from the frame as it is now; a window the
// window manager has taken over is moved by the manager, anything else is
// put where its client area belongs.
void WindowPlacement::PlaceNow()
{
    if (!pending_)
        return;
    const QRect outer = *pending_;
    const QSize client = outer.size().shrunkBy(FrameScaled());
    window_->setFixedSize(qMax(1, client.width()), qMax(1, client.height()));
    if (window_->isVisible() && x11::Managed(window_)) {
        x11::MoveFrame(window_, outer.topLeft());
    } else {
        const QMargins frame = FramePixels();
        const QPoint origin = outer.topLeft() + QPoint(frame.left(), frame.top());
        window_->setGeometry(QRect(FromScreenPixels(origin), window_->size()));
    }
    Moved();
}

void WindowPlacement::Resize(const QSize& client)
{
    if (pending_)
        pending_->setSize(client.grownBy(FrameScaled()));
    window_->setFixedSize(client);
}

void WindowPlacement::Mapped()
{
    PlaceNow();
}

void WindowPlacement::FrameChanged()
{
    awaitingFrame_ = false;
    PlaceNow();
}

// Settled once the window shows where it was put, as the X server has it.
void WindowPlacement::Moved()
{
    if (!pending_ || awaitingFrame_)
        return;
    const QWindow* window = window_->windowHandle();
    if (!window || !window->isExposed())
        return;
    const std::optional<QRect> asked = pending_;
    pending_.reset();
    // Qt's scaled coordinates may round a place by a pixel.
    const QPoint now = Outer().topLeft();
    const bool there = now == asked->topLeft() || now == ToScreenPixels(FromScreenPixels(asked->topLeft()));
    if (!there)
        pending_ = asked;
    else
        End();
}

void WindowPlacement::End()
{
    pending_.reset();
    awaitingFrame_ = false;
    limit_.stop();
    recheck_.stop();
}

} // namespace zorvane
