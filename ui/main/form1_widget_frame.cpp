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
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ui/main/form1_widget.h"
#include "ui/x11/screen_pixels.h"
#include "ui/x11/x11_display.h"

namespace zorvane {

namespace {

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
    return windowManager_.Running();
}

void Form1Widget::SetClientSize(ClientSize size)
{
    // The window stays where it is now, wherever the user put it.
    placement_->Resize(QSize(size.width, size.height));
}

WindowRect Form1Widget::OuterGeometry() const
{
    return ToWindowRect(placement_->Outer());
}

void Form1Widget::SetOuterGeometry(const WindowRect& outer)
{
    placement_->Place(QRect(outer.left, outer.top, outer.width, outer.height), 0, false, frame_.titleBar);
}

// The flags are changed on the window as it is; before it is first shown
// Qt only records them.
void Form1Widget::Recreate(const WindowFrame& frame, const WindowRect& outer, int leastClientHeight)
{
    frame_ = frame;
    const Qt::WindowFlags flags = FlagsFor(frame.titleBar, frame.onTop && !modal_->ModalOpen());
    const bool frameChanges = (flags ^ windowFlags()) & Qt::FramelessWindowHint;
    ApplyFlags(flags);
    placement_->Place(QRect(outer.left, outer.top, outer.width, outer.height), leastClientHeight, frameChanges,
                      frame.titleBar);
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

void Form1Widget::StartMoveTimer(int ms)
{
    moveTimer_.start(ms);
}

void Form1Widget::StopMoveTimer()
{
    moveTimer_.stop();
}

bool Form1Widget::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Move:
        logic_.moves().Moved();
        placement_->Observe();
        break;
    case QEvent::Show:
        logic_.moves().Shown();
        placement_->Observe();
        break;
    case QEvent::Resize: placement_->Observe(); break;
    default: break;
    }
    return handled;
}

bool Form1Widget::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType == "xcb_generic_event_t") {
        // Qt handles the event after this: what it means is read once Qt has.
        switch (windowManager_.Classify(message)) {
        case x11::WindowEvent::Mapped:
        case x11::WindowEvent::Configured:
        case x11::WindowEvent::FrameChanged: QTimer::singleShot(0, placement_, &WindowPlacement::Observe); break;
        case x11::WindowEvent::StateChanged:
            QTimer::singleShot(0, placement_, &WindowPlacement::Observe);
            QTimer::singleShot(0, this, [this] { KeepStacking(); });
            break;
        case x11::WindowEvent::Other: break;
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// A window manager that cleared the stay-on-top state on its own (some do
// while they take a window over) is asked again.
void Form1Widget::KeepStacking()
{
    const bool wanted = frame_.onTop && !modal_->ModalOpen();
    const auto window = static_cast<std::uint32_t>(winId());
    if (wanted && isVisible() && windowHandle() && windowHandle()->isExposed() && !windowManager_.IsAbove(window))
        windowManager_.RequestAbove(window, true);
}

} // namespace zorvane
