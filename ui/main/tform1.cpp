// The main window's design: controls, menu, looks, title bar and stacking.
#include "tform1.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "system_colors.h"

namespace zorvane {

namespace {

constexpr auto kHint = "Right-Click Mouse to show menu!";

QFont DesignFont(const QString& family, int pixels, bool bold)
{
    QFont font;
    // Liberation Sans has Arial's metrics and stands in wherever the
    // design's Windows fonts are missing.
    font.setFamilies({family, "Liberation Sans"});
    // Pixels rather than points, so the texts keep their proportion to the pixel positions below
    // whatever the screen's font resolution is.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

struct Look {
    Bevel inner;
    Bevel outer;
    int width;
};
// Indexed by the number that ApplyLook stores in appearanceStyle, so the order must match the
// numbers passed by the click handlers.
constexpr Look kLooks[] = {
    {Bevel::None, Bevel::Raised, 1},    // plain
    {Bevel::Lowered, Bevel::Raised, 3}, // picture frame
    {Bevel::Raised, Bevel::Lowered, 3}, // channel
    {Bevel::Raised, Bevel::Raised, 3},  // raised
    {Bevel::Lowered, Bevel::Lowered, 3} // lowered
};

} // namespace

// The order matters: the menu and the timer's start come after BuildDesign, which creates the
// controls and Timer1 itself.
TForm1::TForm1(FormEnvironment env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), env_(std::move(env))
{
    BuildDesign();
    BuildMenu();
    FormCreate();
    Timer1->Start();
}

TForm1::~TForm1() = default;

void TForm1::BuildDesign()
{
    setWindowTitle("Zorvane");
    setFont(DesignFont("MS Sans Serif", 11, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(syscolor::ScrollBar));
    setPalette(pal);
    setAutoFillBackground(true);
    move(377, 124);
    setFixedSize(375, 315);

    // Created in stacking order: SelPfx beneath the panel, the list above it.
    SelPfx = new QLabel(QString(31, '?'), this);
    SelPfx->setTextFormat(Qt::PlainText);
    SelPfx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SelPfx->setGeometry(8, 296, 186, 13);

    Panel1 = new BevelPanel(this);
    Panel1->setToolTip(kHint);
    Panel1->setFont(DesignFont("System", 15, true));
    Panel1->setFocusPolicy(Qt::NoFocus);
    // Only a starting size: resizeEvent stretches the panel over the whole client area.
    Panel1->setGeometry(0, 0, 196, 73);

    const QFont digits = DesignFont("Arial", 27, true);
    const char* designTexts[] = {"20:", "20:", "20"};
    // Addresses of the member pointers, so that the loop can fill in each member as it creates its
    // label.
    FaceLabel** labels[] = {&lblHour, &lblMin, &lblSec};
    const int lefts[] = {40, 80, 120};
    for (int i = 0; i < 3; ++i) {
        auto* label = new FaceLabel(Panel1);
        label->setFont(digits);
        label->SetText(designTexts[i]);
        label->setToolTip(kHint);
        Panel1->PlaceInClient(label, lefts[i], 14);
        *labels[i] = label;
    }

    lblQTH = new FaceLabel(Panel1, /*mnemonic=*/true);
    lblQTH->SetAutoSize(false);
    lblQTH->setFont(DesignFont("MS Sans Serif", 11, false));
    lblQTH->setToolTip(kHint);
    lblQTH->resize(180, 13);
    Panel1->SetBottomDocked(lblQTH);

    ListBox1 = new ZoneList(this);
    ListBox1->setGeometry(8, 80, 185, 213);
    connect(ListBox1, &ZoneList::RowChosen, this, &TForm1::ListBox1Click);

    Timer1 = new SecondTimer(env_.utcNow, this);
    connect(Timer1, &SecondTimer::Timeout, this, &TForm1::Timer1Timer);

    // Mouse events go to the child under the pointer first, so the window has to watch each of
    // them to offer one menu everywhere. For the list that child is its viewport.
    for (QObject* o : {static_cast<QObject*>(Panel1), static_cast<QObject*>(lblHour),
                       static_cast<QObject*>(lblMin), static_cast<QObject*>(lblSec),
                       static_cast<QObject*>(lblQTH), static_cast<QObject*>(SelPfx),
                       static_cast<QObject*>(ListBox1->viewport())})
        o->installEventFilter(this);

    // Keys do nothing on the panel, and only the list is reached by Tab.
    Panel1->setFocus();
}

void TForm1::BuildMenu()
{
    PopupMenu1 = new QMenu(this);
    OnTop1 = PopupMenu1->addAction("Always &on Top", this, &TForm1::OnTop1Click);
    OnTop1->setCheckable(true);
    NoTitle1 = PopupMenu1->addAction("&Title Bar", this, &TForm1::lblHourDblClick);
    NoTitle1->setCheckable(true);

    Appearance1 = PopupMenu1->addMenu("&Appearance");
    auto* looks = new QActionGroup(this);
    // A click on the look already checked unchecks it under this policy; ApplyLook then checks it
    // again, so a look stays marked.
    looks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto addLook = [&](const char* caption, void (TForm1::*handler)()) {
        QAction* a = Appearance1->addAction(caption, this, handler);
        a->setCheckable(true);
        looks->addAction(a);
        return a;
    };
    Plain1 = addLook("&Plain", &TForm1::Plain1Click);
    PictureFrame1 = addLook("Picture &Frame", &TForm1::PictureFrame1Click);
    Channel1 = addLook("&Channel", &TForm1::Channel1Click);
    Raised1 = addLook("&Raised", &TForm1::Raised1Click);
    Lowered1 = addLook("&Lowered", &TForm1::Lowered1Click);

    Color1 = PopupMenu1->addMenu("&Color");
    Background1 = Color1->addAction("&Background", this, &TForm1::Background1Click);
    Text1 = Color1->addAction("&Text", this, &TForm1::Text1Click);

    TimeZone1 = PopupMenu1->addAction("Time &Zone", this, &TForm1::TimeZone1Click);
    Info1 = PopupMenu1->addAction("&Info", this, &TForm1::Info1Click);
    Exit1 = PopupMenu1->addAction("E&xit", this, &TForm1::Exit1Click);
}

// Takes a look from 0 to 4, the bounds of kLooks; the number is not checked here. The item is
// checked explicitly because a call need not come from a click on it.
void TForm1::ApplyLook(int look, QAction* item)
{
    state_.appearanceStyle = static_cast<std::uint8_t>(look);
    Panel1->SetBevels(kLooks[look].inner, kLooks[look].outer, kLooks[look].width);
    item->setChecked(true);
}

void TForm1::Plain1Click() { ApplyLook(0, Plain1); }
void TForm1::PictureFrame1Click() { ApplyLook(1, PictureFrame1); }
void TForm1::Channel1Click() { ApplyLook(2, Channel1); }
void TForm1::Raised1Click() { ApplyLook(3, Raised1); }
void TForm1::Lowered1Click() { ApplyLook(4, Lowered1); }

void TForm1::SetPanelColor(std::int32_t color)
{
    Panel1->SetColor(color);
    for (FaceLabel* label : {lblHour, lblMin, lblSec, lblQTH}) // the location follows its panel
        label->SetColor(color);
}

void TForm1::SetFaceTextColor(std::int32_t color)
{
    for (FaceLabel* label : {lblHour, lblMin, lblSec, lblQTH})
        label->SetTextColor(color);
}

// --- Window sizes, frame and stacking -------------------------------------

Qt::WindowFlags TForm1::FlagsFor(bool titleBar, bool onTop) const
{
    Qt::WindowFlags flags = Qt::Window;
    // CustomizeWindowHint turns off the default decorations, so the title bar has just the parts
    // named here and no maximize button.
    if (titleBar)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void TForm1::SetClientSize(int width, int height)
{
    // Forgets the outer rectangle asked for earlier; otherwise the next change of frame would make
    // FollowFrame bring the old size back.
    wantedOuter_ = QRect();
    setFixedSize(width, height);
}

QMargins TForm1::FrameMargins() const
{
    const QWindow* window = windowHandle();
    // Without a native window or a title bar the margins are zero, and outer and client rectangles
    // are the same.
    return window && titleBar_ ? window->frameMargins() : QMargins();
}

QRect TForm1::OuterGeometry() const
{
    // The rectangle asked for wins over the measured one, which may still lack a frame the window
    // manager has yet to add.
    if (wantedOuter_.isValid())
        return wantedOuter_;
    const QMargins m = FrameMargins();
    return geometry().marginsAdded(m);
}

int TForm1::OuterHeight() const
{
    return OuterGeometry().height();
}

void TForm1::SetOuterGeometry(const QRect& outer)
{
    wantedOuter_ = outer;
    ApplyOuterGeometry();
}

// The frame's size is known only once the window manager has framed the
// window, so the client area is placed again whenever the frame changes.
void TForm1::ApplyOuterGeometry()
{
    if (!wantedOuter_.isValid())
        return;
    const QMargins m = FrameMargins();
    // Kept for FollowFrame, which places the window again only when the margins differ from these.
    appliedMargins_ = m;
    // An outer size of 200 by 152 with margins of 28 on top and 4 on the other sides leaves a
    // client area of 192 by 120.
    const QRect client = wantedOuter_.marginsRemoved(m);
    // At least one pixel each way, in case the frame is larger than the outer size asked for.
    setFixedSize(qMax(1, client.width()), qMax(1, client.height()));
    setGeometry(QRect(client.topLeft(), size()));
}

// Changing the frame or the stacking re-creates the window; it comes back
// with the same outer place.
void TForm1::RecreateWindow(Qt::WindowFlags flags, bool titleBar, const QRect& outer)
{
    // Read before the flags change, because setWindowFlags hides the window.
    const bool shown = isVisible();
    // Set before SetOuterGeometry, since FrameMargins depends on it.
    titleBar_ = titleBar;
    if (flags != windowFlags())
        setWindowFlags(flags);
    SetOuterGeometry(outer);
    if (shown)
        show();
}

void TForm1::SetTitleBar(bool show)
{
    const int se = state_.sizeExtra;
    // Taken while the old frame is still there, so that the left and top edges and the width
    // survive the switch.
    QRect outer = OuterGeometry();
    // Outer heights, frame included: a sizeExtra of 10 gives 125 with the title bar and 90
    // without.
    outer.setHeight(show ? 3 * se + 95 : 2 * se + 70);
    RecreateWindow(FlagsFor(show, state_.onTopFlag), show, outer);
    // Sets the mark for callers other than the menu item too.
    NoTitle1->setChecked(show);
}

void TForm1::SetOnTop(bool on)
{
    state_.onTopFlag = on;
    RecreateWindow(FlagsFor(titleBar_, on), titleBar_, OuterGeometry());
    OnTop1->setChecked(on);
}

// A saved place on a monitor that is gone would hide the clock for good.
void TForm1::PlaceOnScreen(int left, int top)
{
    QRect outer = OuterGeometry();
    outer.moveTopLeft(QPoint(left, top));
    bool visible = false;
    // One shared pixel with any screen is enough to keep the saved place.
    for (const QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->geometry().intersects(outer);
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The size is kept and only the corner moves, to 20 pixels inside the primary screen's free
    // area. With no screen at all the saved place stands.
    if (!visible && primary)
        outer.moveTopLeft(primary->availableGeometry().topLeft() + QPoint(20, 20));
    SetOuterGeometry(outer);
}

void TForm1::resizeEvent(QResizeEvent*)
{
    Panel1->setGeometry(rect()); // the panel fills the client area
}

bool TForm1::event(QEvent* e)
{
    // The base class goes first, so the geometry handlers have run before the frame is compared.
    const bool handled = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Show:
        // Some window managers report the frame only after the window shows.
        QTimer::singleShot(250, this, [this] { FollowFrame(); });
        // The frame is also checked at once, for window managers that already know it.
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

void TForm1::FollowFrame()
{
    // The comparison also ends the loop: placing the window sends new Move and Resize events that
    // lead back here, but by then the margins match the applied ones.
    if (wantedOuter_.isValid() && FrameMargins() != appliedMargins_)
        ApplyOuterGeometry();
}

// --- Mouse on the face ------------------------------------------------------

void TForm1::ShowMenuAt(const QPoint& globalPos)
{
    // Centers the menu under the pointer: at x 500 a menu 120 wide starts at 440.
    const QSize size = PopupMenu1->sizeHint();
    PopupMenu1->popup(globalPos - QPoint(size.width() / 2, 0));
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            ShowMenuAt(me->globalPosition().toPoint());
            // Consumed, so the same release cannot travel up to the window's mouseReleaseEvent and
            // open the menu a second time.
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(e);
        // Only the panel and the time labels count; the handler they share with the Title Bar menu
        // item is called directly.
        const bool toggles = watched == Panel1 || watched == lblHour || watched == lblMin || watched == lblSec;
        if (me->button() == Qt::LeftButton && toggles) {
            lblHourDblClick();
            return true;
        }
        // True swallows the double-click on the location label, which would otherwise pass up to
        // the panel and count there. For the other watched widgets false lets it take its normal
        // course.
        return watched == lblQTH; // the location label is no handle for the title bar
    }
    return QWidget::eventFilter(watched, e);
}

// Serves releases on the window itself and those its children pass up.
void TForm1::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        ShowMenuAt(e->globalPosition().toPoint());
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        lblHourDblClick();
}

} // namespace zorvane
