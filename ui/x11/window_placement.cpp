#include "ui/x11/window_placement.h"

#include <QWidget>
#include <QWindow>
#include <optional>

#include "ui/x11/screen_pixels.h"

namespace zorvane {

namespace {

// How long a window manager may take over a place before what it did is
// taken as it is, and over a new frame: KWin draws its first title bar
// seconds after it is asked, and the window keeps its old size meanwhile.
constexpr int kSettleLimitMs = 2000;
constexpr int kFrameLimitMs = 5000;
// mutter must see the scratch window mapped: destroyed at once it does not.
constexpr int kScratchShownMs = 50;
// A window already where it was put gets no event to say so: while a place
// is pending, the X server is asked this often.
constexpr int kRecheckMs = 50;

} // namespace

WindowPlacement::WindowPlacement(QWidget* window, const x11::WindowManager& manager)
    : QObject(window), window_(window), manager_(manager),
      placement_(*this, window->devicePixelRatioF() == 1.0 ? 0 : 1) // Qt rounds scaled places by a pixel
{
    limit_.setSingleShot(true);
    recheck_.setInterval(kRecheckMs);
    connect(&recheck_, &QTimer::timeout, this, [this] {
        if (askLayout_ && placement_.state() == FramePlacement::State::AwaitingFrame)
            manager_.AskLayout(static_cast<std::uint32_t>(window_->winId()));
        Observe();
    });
    connect(&limit_, &QTimer::timeout, this, [this] {
        placement_.GiveUp(Reading());
        FollowState(); // restarts the limit while a place is still pending
    });
}

void WindowPlacement::Place(const QRect& outer, int leastHeight, bool frameChanges, bool titleBar)
{
    const bool awaitFrame = frameChanges && window_->isVisible() && manager_.OnDisplay() && manager_.Running();
    const auto change = !awaitFrame ? FramePlacement::FrameChange::None
                        : titleBar  ? FramePlacement::FrameChange::Drawn
                                    : FramePlacement::FrameChange::Removed;
    const WindowRect asked{outer.left(), outer.top(), ToPixels(outer.width()), ToPixels(outer.height())};
    reframed_ = reframed_ || awaitFrame;
    askLayout_ = awaitFrame && !manager_.ReportsFrames();
    placement_.Place(asked, ToPixels(leastHeight), change, Reading());
    limit_.stop();
    FollowState();
}

void WindowPlacement::Resize(const QSize& client)
{
    placement_.Resize({ToPixels(client.width()), ToPixels(client.height())}, Reading());
    FollowState();
}

QRect WindowPlacement::Outer() const
{
    const WindowRect r = placement_.Outer(Reading());
    return QRect(r.left, r.top, ToDesign(r.width), ToDesign(r.height));
}

// Before the window shows, the X server's idea of it is Qt's own request,
// and the manager may frame it any moment: it is looked at again when it
// shows (an expose), however long that takes.
void WindowPlacement::Observe()
{
    if (Shown())
        placement_.Observe(Reading());
    FollowState();
}

// The poll runs while a place is pending on a shown window; the manager's
// time counts from the showing. A manager that reports no frames (weston's)
// reads a window's new decoration only when it next draws the frame, and
// lays the window out only at a configure request: until the new frame is
// seen, each poll asks it for one.
void WindowPlacement::FollowState()
{
    WatchExposure();
    if (!Shown() || placement_.state() == FramePlacement::State::Settled) {
        if (Shown() && reframed_)
            RefreshScene();
        recheck_.stop();
        limit_.stop();
        return;
    }
    if (!recheck_.isActive())
        recheck_.start();
    if (!limit_.isActive())
        limit_.start(placement_.state() == FramePlacement::State::AwaitingFrame ? kFrameLimitMs : kSettleLimitMs);
}

// mutter 43, compositing, goes on drawing a window it has framed anew with
// the old frame's geometry (squashed, or where it was) until its scene is
// laid out again, which a window mapped anywhere does.
void WindowPlacement::RefreshScene()
{
    reframed_ = false;
    if (!manager_.Compositing())
        return; // not needed then, and under fluxbox it upset the placement
    const std::uint32_t scratch = manager_.MapScratchWindow();
    QTimer::singleShot(kScratchShownMs, this, [this, scratch] { manager_.DestroyWindow(scratch); });
}

// Qt tells the window, not the widget, when it is exposed.
void WindowPlacement::WatchExposure()
{
    QWindow* window = window_->windowHandle();
    if (!window || window == watched_)
        return;
    window->installEventFilter(this);
    watched_ = window;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_ && event->type() == QEvent::Expose)
        QTimer::singleShot(0, this, &WindowPlacement::Observe); // once Qt has marked it exposed
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::ResizeClient(ClientSize size)
{
    window_->setFixedSize(qMax(1, ToDesign(size.width)), qMax(1, ToDesign(size.height)));
}

// A window the manager has taken over is moved by the manager, past Qt,
// whose idea of the frame may still be the old one.
void WindowPlacement::MoveManaged(int clientLeft, int clientTop, ClientSize size)
{
    if (manager_.OnDisplay() && window_->isVisible())
        manager_.MoveResize(static_cast<std::uint32_t>(window_->winId()), clientLeft, clientTop, size);
    else
        MoveUnmanaged(clientLeft, clientTop);
}

void WindowPlacement::MoveUnmanaged(int clientLeft, int clientTop)
{
    window_->setGeometry(QRect(FromScreenPixels(QPoint(clientLeft, clientTop)), window_->size()));
}

// The X server's answer once the window has one; Qt's own geometry off X11
// or before the window is created.
WindowReading WindowPlacement::Reading() const
{
    if (window_->windowHandle() && manager_.OnDisplay())
        if (const std::optional<WindowReading> read = manager_.Read(static_cast<std::uint32_t>(window_->winId())))
            return *read;
    WindowReading reading;
    const QPoint origin = ToScreenPixels(window_->geometry().topLeft());
    reading.client = {origin.x(), origin.y(), ToPixels(window_->width()), ToPixels(window_->height())};
    const QRect frame = window_->frameGeometry();
    if (frame != window_->geometry()) {
        const QPoint corner = ToScreenPixels(frame.topLeft());
        reading.frameWindow = WindowRect{corner.x(), corner.y(), ToPixels(frame.width()), ToPixels(frame.height())};
    }
    return reading;
}

bool WindowPlacement::Shown() const
{
    const QWindow* window = window_->windowHandle();
    return window && window->isExposed();
}

int WindowPlacement::ToPixels(int design) const
{
    return qRound(design * window_->devicePixelRatioF());
}

int WindowPlacement::ToDesign(int pixels) const
{
    return qRound(pixels / window_->devicePixelRatioF());
}

} // namespace zorvane
