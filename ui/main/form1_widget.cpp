// The main window's design: its controls, the menu built from the menu
// table, and the mouse events passed on to TForm1.
#include "ui/main/form1_widget.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMouseEvent>

#include "core/messages.h"

#include "window/form1_design.h"

#include "ui/main/design_places.h"
#include "ui/main/face_font.h"
#include "ui/main/form1_accessible.h"
#include "ui/main/keyboard_menu.h"
#include "ui/main/locale_date.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

QString FromUtf8(std::string_view text)
{
    // The length goes along because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The order of the body matters. SetClientSize, SetOuterGeometry and Recreate use placement_ or
// modal_ unchecked, and SetChecked looks items up in items_, so the helpers, controls and menu are
// all made before FormCreate gives logic_ its start. The timer starts last, so no tick comes
// before FormCreate has returned.
Form1Widget::Form1Widget(FormEnvironment env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), env_(std::move(env)),
      logic_(*this,
             Form1Environment{env_.settings, env_.utcNow, env_.zoneRules, {}, env_.placeShift, LocaleDate, env_.places})
{
    InstallForm1Accessibility();
    placement_ = new WindowPlacement(this, windowManager_);
    modal_ = new ModalWatch(this);
    connect(modal_, &ModalWatch::Changed, this, [this](bool open) { FollowModal(open); });
    BuildDesign();
    BuildMenu();
    BuildSizeKeys();
    // Starting a running QTimer begins its wait anew, so repeated StartMoveTimer calls end in one
    // TimerFired, after the last of them.
    moveTimer_.setSingleShot(true);
    connect(&moveTimer_, &QTimer::timeout, this, [this] { logic_.moves().TimerFired(); });
    logic_.FormCreate();
    Timer1->Start();
}

Form1Widget::~Form1Widget() = default;

void Form1Widget::BuildDesign()
{
    setWindowTitle(FromUtf8(messages::kTitle));
    setFont(DesignFont("MS Sans Serif", 11, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(syscolor::ScrollBar));
    setPalette(pal);
    setAutoFillBackground(true);
    move(design::kForm1.left, design::kForm1.top); // the design's place and size, replaced at start-up
    // Qt holds back the resize event of a window not yet shown, so resizeEvent does not meet
    // placeRows_ here while it is still null.
    setFixedSize(design::kForm1.width, design::kForm1.height);
    const QString hint = FromUtf8(messages::kHint);
    // This local hides the namespace of the same name only where it stands alone. Before "::" the
    // compiler looks for namespaces and types, so design::kSelPfx below is still the constant.
    const Form1State& design = logic_.state();

    // Created in stacking order: SelPfx beneath the panel, the list above it.
    SelPfx = new QLabel(QString::fromStdString(design.Text(Control::SelPfx)), this);
    SelPfx->setTextFormat(Qt::PlainText);
    SelPfx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SelPfx->setGeometry(FromDesign(design::kSelPfx));

    Panel1 = new BevelPanel(this);
    Panel1->setToolTip(hint);
    Panel1->setFont(DesignFont("System", 15, true));
    Panel1->setFocusPolicy(Qt::NoFocus);
    Panel1->setGeometry(FromDesign(design::kPanel1));

    constexpr int kDigitPitch = design::kLblMin.left - design::kLblHour.left; // one digit label to the next
    const QFont digits = FitToPitch(DesignFont("Arial", 27, true), kDigitPitch);
    // The three arrays run in the same order, so index i means one digit label in each. labels
    // holds the addresses of the member pointers, which lets the loop fill in lblHour, lblMin and
    // lblSec themselves.
    const Control digitControls[] = {Control::lblHour, Control::lblMin, Control::lblSec};
    FaceLabel** labels[] = {&lblHour, &lblMin, &lblSec};
    const DesignRect places[] = {design::kLblHour, design::kLblMin, design::kLblSec};
    for (int i = 0; i < 3; ++i) {
        auto* label = new FaceLabel(Panel1, readers_);
        label->setFont(digits);
        label->SetText(design.Text(digitControls[i]));
        label->setToolTip(hint);
        Panel1->PlaceInClient(label, places[i].left, places[i].top); // sized by its text
        *labels[i] = label;
    }

    lblQTH = new FaceLabel(Panel1, readers_, /*mnemonic=*/true);
    // Unlike the digits, this label keeps a size of its own rather than its text's, so it is given
    // the design's size before it is docked.
    lblQTH->SetAutoSize(false);
    lblQTH->setFont(DesignFont("MS Sans Serif", 11, false));
    lblQTH->setToolTip(hint);
    lblQTH->resize(design::kLblQth.width, design::kLblQth.height);
    Panel1->SetBottomDocked(lblQTH);

    ListBox1 = new ZoneList(this);
    ListBox1->setGeometry(FromDesign(design::kListBox1));
    connect(ListBox1, &ZoneList::RowChosen, this, [this](int row) { logic_.ListBox1Click(row); });

    placeRows_ = new PlaceRows(this, [this](int row) { logic_.PlaceRowDblClick(row); });

    Timer1 = new SecondTimer(
        env_.utcNow, [this] { logic_.Timer1Timer(); }, this);

    // A mouse event goes to the child under the pointer first, so the form watches these children
    // to see it before they do. For the list that child is its viewport. Places on the form itself
    // are served by the form's own mouse handlers.
    for (QObject* o : {static_cast<QObject*>(Panel1), static_cast<QObject*>(lblHour), static_cast<QObject*>(lblMin),
                       static_cast<QObject*>(lblSec), static_cast<QObject*>(lblQTH), static_cast<QObject*>(SelPfx),
                       static_cast<QObject*>(ListBox1->viewport())})
        o->installEventFilter(this);

    // Keys do nothing on the panel, and only the list is reached by Tab.
    Panel1->setFocus();
}

// Walks kMenu once, from top to bottom. A submenu must stand in the table before its entries,
// since submenus.at throws for a parent not yet met, and a radio entry must have a parent, which
// is read unchecked.
void Form1Widget::BuildMenu()
{
    PopupMenu1 = new QMenu(this);
    std::map<MenuItem, QMenu*> submenus;
    std::map<MenuItem, QActionGroup*> radioGroups;
    for (const MenuEntry& entry : kMenu) {
        QMenu* into = entry.parent ? submenus.at(*entry.parent) : PopupMenu1;
        const QString caption = FromUtf8(entry.caption);
        if (entry.kind == MenuKind::Submenu) {
            // A submenu gets no entry in items_, so Item, SetChecked and SetEnabled throw
            // std::out_of_range when asked for one.
            submenus[entry.item] = into->addMenu(caption);
            continue;
        }
        QAction* action = into->addAction(caption, this, [this, item = entry.item] { logic_.Run(item); });
        if (entry.kind == MenuKind::Check || entry.kind == MenuKind::Radio)
            action->setCheckable(true);
        if (entry.kind == MenuKind::Radio) {
            // The reference is to the map's own slot, null when first met, so the new group is
            // stored there and the next radio item under the same parent joins it. Radio items of
            // different submenus do not uncheck each other.
            QActionGroup*& group = radioGroups[*entry.parent];
            if (!group) {
                group = new QActionGroup(this);
                // A saved look that names none leaves every item unchecked.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            group->addAction(action);
        }
        items_[entry.item] = action;
    }
    // Kept for SetPlaceMenu, which adds and removes the items of this submenu while the program
    // runs.
    placesMenu_ = submenus.at(MenuItem::MorePlaces1);
    new KeyboardMenu(this, Panel1, PopupMenu1);
}

void Form1Widget::resizeEvent(QResizeEvent*)
{
    LayOutClient();
}

// The panel fills the client area above the rows of more places.
void Form1Widget::LayOutClient()
{
    // With a height of 100 and rows of 24 in all, the panel takes 0 to 76 and the rows start at
    // 76. SetPlaceRowCount calls this too, because a new count alone brings no resize event.
    const int rows = placeRows_->RowsHeight();
    Panel1->setGeometry(0, 0, width(), height() - rows);
    placeRows_->setGeometry(0, height() - rows, width(), rows);
}

void Form1Widget::closeEvent(QCloseEvent* event)
{
    // The logic closes first, so whoever hears Closed finds its work done. The close is accepted
    // in every case and cannot be refused here.
    logic_.Closing();
    emit Closed();
    event->accept();
}

// --- Mouse on the face ------------------------------------------------------

void Form1Widget::ShowMenuAt(const QPoint& globalPos)
{
    PopupCenteredAt(PopupMenu1, globalPos); // centered on the pointer
}

bool Form1Widget::eventFilter(QObject* watched, QEvent* e)
{
    // Taken before the watched control sees it, so Ctrl and the wheel over the list do not also
    // scroll it. Any other wheel event goes on as usual.
    if (e->type() == QEvent::Wheel && StepSizeByWheel(static_cast<QWheelEvent*>(e)))
        return true;
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            ShowMenuAt(me->globalPosition().toPoint());
            // Returning true ends the event here. Passed on and ignored by the child, it would
            // climb to mouseReleaseEvent and ask for the menu again.
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(e);
        const bool toggles = watched == Panel1 || watched == lblHour || watched == lblMin || watched == lblSec;
        if (me->button() == Qt::LeftButton && toggles) {
            logic_.lblHourDblClick();
            return true;
        }
        // A double-click on the location label is swallowed for every button. Let through, it
        // could climb to the form, whose mouseDoubleClickEvent toggles on the left button.
        return watched == lblQTH; // the location label is no handle for the title bar
    }
    return QWidget::eventFilter(watched, e);
}

void Form1Widget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        ShowMenuAt(e->globalPosition().toPoint());
}

void Form1Widget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        logic_.lblHourDblClick();
}

} // namespace zorvane
