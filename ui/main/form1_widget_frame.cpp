// The window's place, size, frame and stacking, and the screens it may be on.
//
// Places cross into Qt's scaled coordinates here and nowhere else: the
// view's places are screen pixels; its sizes are the design's, which Qt
// scales with the screen.
//
// A frame or stacking change is made on the mapped window itself. Hiding it
// and showing it again races the window manager: it is still withdrawing
// the old mapping when the new one arrives, and then either withdraws the
// new one too (the window is gone) or clears its stay-on-top state.
#include "form1_widget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "screen_pixels.h"
#include "x11_display.h"

namespace zorvane {

namespace {

// How long a window manager may take over a new frame or place before the
// window's own geometry is believed as it is.
constexpr int kSettleLimitMs = 2000;
constexpr int kRetries = 5;
constexpr int kRecheckMs = 100;

WindowRect ToWindowRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

Qt::WindowFlags FlagsFor(bool titleBar, bool onTop)
{
    Qt::WindowFlags flags = Qt::Window;
    if (titleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

double Form1Widget::DotsPerInchX() const
{
    return env_.dotsPerInchX();
}

std::vector<WindowRect> Form1Widget::ScreenRects() const
{
    std::vector<WindowRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.push_back(ToWindowRect(ScreenPixelRect(screen->geometry())));
    return rects;
}

WindowRect Form1Widget::PrimaryWorkArea() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? ToWindowRect(ScreenPixelRect(primary->availableGeometry())) : WindowRect{};
}

bool Form1Widget::DrawsFrames() const
{
    return x11::WindowManagerRunning();
}

void Form1Widget::SetClientSize(ClientSize size)
{
    // The window stays where it is now, wherever the user put it.
    wantedOuter_ = QRect();
    setFixedSize(size.width, size.height);
}

// The frame the window manager has drawn around the window, as Qt last saw it.
QMargins Form1Widget::FrameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

// The frame in screen pixels: as the window manager says, else Qt's
// (scaled) margins scaled back.
QMargins Form1Widget::FramePixels() const
{
    if (const std::optional<QMargins> extents = x11::FrameExtents(this))
        return *extents;
    const qreal ratio = devicePixelRatioF();
    const QMargins m = FrameMargins();
    return QMargins(qRound(m.left() * ratio), qRound(m.top() * ratio), qRound(m.right() * ratio),
                    qRound(m.bottom() * ratio));
}

// Where the window is now; while the window manager is still busy with a
// new frame or place, where it was told to be. The place is worked out in
// screen pixels, frame and all, so that only the client area's corner is
// ever rounded into Qt's coordinates.
WindowRect Form1Widget::OuterGeometry() const
{
    if (wantedOuter_.isValid())
        return ToWindowRect(wantedOuter_);
    const QMargins frame = FramePixels();
    const QPoint topLeft = ClientOrigin() - QPoint(frame.left(), frame.top());
    const QSize size = geometry().marginsAdded(FrameMargins()).size();
    return {topLeft.x(), topLeft.y(), size.width(), size.height()};
}

void Form1Widget::SetOuterGeometry(const WindowRect& outer)
{
    wantedOuter_ = QRect(outer.left, outer.top, outer.width, outer.height);
    settleLimit_.start(kSettleLimitMs);
    retries_ = 0;
    ApplyOuterGeometry();
}

// The frame's size is known only once the window manager has framed the
// window, so the client area is placed again whenever the frame changes.
void Form1Widget::ApplyOuterGeometry()
{
    if (!wantedOuter_.isValid())
        return;
    const QMargins m = FrameMargins();
    const QMargins frame = FramePixels();
    appliedMargins_ = m;
    requestedOrigin_ = wantedOuter_.topLeft() + QPoint(frame.left(), frame.top());
    const QSize client = wantedOuter_.size().shrunkBy(m);
    setFixedSize(qMax(1, client.width()), qMax(1, client.height()));
    setGeometry(QRect(FromScreenPixels(requestedOrigin_), size()));
}

QPoint Form1Widget::ClientOrigin() const
{
    return x11::ClientOrigin(this).value_or(ToScreenPixels(geometry().topLeft()));
}

// The flags are changed on the window as it is; before it is first shown
// Qt only records them.
void Form1Widget::Recreate(const WindowFrame& frame, const WindowRect& outer)
{
    frame_ = frame;
    const Qt::WindowFlags flags = FlagsFor(frame.titleBar, frame.onTop && !modal_->ModalOpen());
    const bool frameChanges = (flags ^ windowFlags()) & Qt::FramelessWindowHint;
    ApplyFlags(flags);
    if (frameChanges && isVisible())
        awaitingFrame_ = x11::WindowManagerRunning();
    SetOuterGeometry(outer);
}

void Form1Widget::ApplyFlags(Qt::WindowFlags flags)
{
    if (flags == windowFlags())
        return;
    QWindow* window = windowHandle();
    if (!window || !isVisible()) {
        setWindowFlags(flags);
        return;
    }
    overrideWindowFlags(flags);
    window->setFlags(flags); // the frame and the stacking change in place
}

// While one of the program's own modal windows is open the clock gives up
// its place on top, so that the window cannot lie beneath it.
void Form1Widget::FollowModal(bool modalOpen)
{
    ApplyFlags(FlagsFor(frame_.titleBar, frame_.onTop && !modalOpen));
}

void Form1Widget::CloseWindow()
{
    close();
}

bool Form1Widget::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::ActivationChange:
        FollowFrame();
        break;
    default:
        break;
    }
    return handled;
}

bool Form1Widget::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType == "xcb_generic_event_t") {
        switch (x11::Classify(message)) {
        case x11::WindowEvent::Mapped:
        case x11::WindowEvent::FrameExtentsChanged:
            // Qt reads the new frame once it has seen this event itself.
            QTimer::singleShot(0, this, [this] { FollowFrame(); });
            break;
        case x11::WindowEvent::StateChanged:
            QTimer::singleShot(0, this, [this] { KeepStacking(); });
            break;
        case x11::WindowEvent::Other:
            break;
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// A window manager that cleared the stay-on-top state on its own (some do
// while they take a window over) is asked again.
void Form1Widget::KeepStacking()
{
    const bool wanted = frame_.onTop && !modal_->ModalOpen();
    if (wanted && isVisible() && windowHandle() && windowHandle()->isExposed() && !x11::IsAbove(this))
        x11::RequestAbove(this, true);
}

void Form1Widget::FollowFrame()
{
    if (!wantedOuter_.isValid())
        return;
    const QMargins m = FrameMargins();
    if (m != appliedMargins_) {
        awaitingFrame_ = false;
        ApplyOuterGeometry();
        return;
    }
    // Settled once the window shows, in its new frame, where it was put, as
    // the X server has it. A window manager busy with the old frame may
    // keep the window where that frame had it, or move it there after it
    // was placed: it is asked again, a few times at most. Qt may believe it
    // is in place already, so the X server is asked directly.
    const QWindow* window = windowHandle();
    if (!window || !window->isExposed() || awaitingFrame_)
        return;
    const QPoint origin = ClientOrigin();
    if (origin == requestedOrigin_ || origin == ToScreenPixels(FromScreenPixels(requestedOrigin_))) {
        EndSettling();
    } else if (retries_ < kRetries) {
        ++retries_;
        x11::MoveClient(this, requestedOrigin_);
        QTimer::singleShot(kRecheckMs, this, [this] { FollowFrame(); });
    }
}

void Form1Widget::EndSettling()
{
    wantedOuter_ = QRect();
    awaitingFrame_ = false;
    settleLimit_.stop();
}

// The first frame comes with the first mapping.
void Form1Widget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous() && wantedOuter_.isValid() && HasTitleBar() && FrameMargins().isNull())
        awaitingFrame_ = x11::WindowManagerRunning();
}

} // namespace zorvane
