// The face at its size and format: fonts and places from the scaled
// design, the keys and the wheel that step the size, the timer's period.
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWheelEvent>

#include "ui/main/design_places.h"
#include "ui/main/face_font.h"
#include "ui/main/form1_accessible.h"
#include "ui/main/form1_widget.h"

namespace zorvane {

void Form1Widget::SetFaceLayout(const FaceLayout& layout)
{
    const QFont digits = FitToPitch(DesignFont("Arial", layout.digitPixels, true), layout.digitPitch);
    const std::pair<FaceLabel*, DesignRect> places[] = {
        {lblHour, layout.hour}, {lblMin, layout.minute}, {lblSec, layout.second}};
    for (const auto& [label, place] : places) {
        // The font comes before the place, because the label is sized by its text.
        label->setFont(digits);
        Panel1->PlaceInClient(label, place.left, place.top);
    }
    // x() is read after PlaceInClient has moved the label, so the edge is measured from its new
    // place: at x 12 with a width of 30 it is 42. When no edge is to be kept, -1 is passed.
    lblHour->KeepRightEdgeAt(layout.hourKeepsRightEdge ? lblHour->x() + layout.hour.width : -1);
    lblSec->setVisible(layout.secondShown);

    const QFont names = DesignFont("MS Sans Serif", layout.namePixels, false);
    lblQTH->setFont(names);
    // Only the height follows the layout; the width stays as it is, and the label is then docked
    // again at its new height.
    lblQTH->resize(lblQTH->width(), layout.name.height);
    Panel1->SetBottomDocked(lblQTH);
    ListBox1->setFont(names);
    ListBox1->setGeometry(FromDesign(layout.list));
    ListBox1->SetRowHeight(layout.listRowHeight);
    SelPfx->setFont(names);
    SelPfx->setGeometry(FromDesign(layout.listCaption));
    placeRows_->SetScale(layout.namePixels, layout.rowBevelWidth);
    // The filter may not exist yet. BuildZoneFilter places it from the current face when it is
    // made. It borrows the list's font, so the list is set above first.
    if (ZoneFilter1)
        PlaceZoneFilter(layout);
}

void Form1Widget::SetWakePeriod(int seconds)
{
    Timer1->SetPeriod(seconds);
}

void Form1Widget::SetEnabled(MenuItem item, bool enabled)
{
    items_.at(item)->setEnabled(enabled);
}

void Form1Widget::SetSpokenText(Control control, const std::string& text)
{
    if (control == Control::lblQTH)
        lblQTH->SetSpokenText(QString::fromStdString(text));
    AnnounceTextChange(*this, control);
}

// Ctrl+plus (with or without Shift, as keyboards put "+" on "=") and
// Ctrl+minus step the size, wherever the focus is in the window.
void Form1Widget::BuildSizeKeys()
{
    const std::pair<QKeySequence, bool> keys[] = {
        {QKeySequence::ZoomIn, true}, {QKeySequence(Qt::CTRL | Qt::Key_Equal), true}, {QKeySequence::ZoomOut, false}};
    // The init-capture copies the flag for each shortcut, as C++17 does not let a lambda capture a
    // structured binding by name.
    for (const auto& [sequence, larger] : keys)
        new QShortcut(sequence, this, this, [this, larger = larger] { logic_.StepSize(larger); });
}

bool Form1Widget::StepSizeByWheel(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return false;
    // Only the sign counts, so a delta of 120 or 240 is one step larger and -120 one step smaller.
    // A purely sideways turn has y 0 and was turned away above.
    logic_.StepSize(event->angleDelta().y() > 0);
    return true;
}

void Form1Widget::wheelEvent(QWheelEvent* event)
{
    // Serves wheel events that reach the form itself; those eventFilter has used do not get here,
    // so one turn is not counted twice.
    if (!StepSizeByWheel(event))
        QWidget::wheelEvent(event);
}

} // namespace zorvane
