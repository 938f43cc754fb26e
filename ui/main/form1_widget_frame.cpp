// The window's place, size, frame and stacking, and the screens it may be on.
#include "form1_widget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace zorvane {

namespace {

WindowRect ToWindowRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

QRect ToQRect(const WindowRect& r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

Qt::WindowFlags FlagsFor(const WindowFrame& frame)
{
    Qt::WindowFlags flags = Qt::Window;
    if (frame.titleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (frame.onTop)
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
        rects.push_back(ToWindowRect(screen->geometry()));
    return rects;
}

WindowRect Form1Widget::PrimaryWorkArea() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? ToWindowRect(primary->availableGeometry()) : WindowRect{};
}

void Form1Widget::SetClientSize(ClientSize size)
{
    wantedOuter_ = QRect();
    setFixedSize(size.width, size.height);
}

QMargins Form1Widget::FrameMargins() const
{
    const QWindow* window = windowHandle();
    return window && HasTitleBar() ? window->frameMargins() : QMargins();
}

WindowRect Form1Widget::OuterGeometry() const
{
    if (wantedOuter_.isValid())
        return ToWindowRect(wantedOuter_);
    return ToWindowRect(geometry().marginsAdded(FrameMargins()));
}

void Form1Widget::SetOuterGeometry(const WindowRect& outer)
{
    wantedOuter_ = ToQRect(outer);
    ApplyOuterGeometry();
}

// The frame's size is known only once the window manager has framed the
// window, so the client area is placed again whenever the frame changes.
void Form1Widget::ApplyOuterGeometry()
{
    if (!wantedOuter_.isValid())
        return;
    const QMargins m = FrameMargins();
    appliedMargins_ = m;
    const QRect client = wantedOuter_.marginsRemoved(m);
    setFixedSize(qMax(1, client.width()), qMax(1, client.height()));
    setGeometry(QRect(client.topLeft(), size()));
}

// Changing the frame or the stacking re-creates the window; it comes back
// with the outer place it is given.
void Form1Widget::Recreate(const WindowFrame& frame, const WindowRect& outer)
{
    const bool shown = isVisible();
    const Qt::WindowFlags flags = FlagsFor(frame);
    if (flags != windowFlags())
        setWindowFlags(flags);
    SetOuterGeometry(outer);
    if (shown)
        show();
}

void Form1Widget::CloseWindow()
{
    close();
}

bool Form1Widget::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Show:
        // Some window managers report the frame only after the window shows.
        QTimer::singleShot(250, this, [this] { FollowFrame(); });
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::ActivationChange:
        FollowFrame();
        break;
    default:
        break;
    }
    return handled;
}

void Form1Widget::FollowFrame()
{
    if (wantedOuter_.isValid() && FrameMargins() != appliedMargins_)
        ApplyOuterGeometry();
}

} // namespace zorvane
