/*
 * Paints a panel from the outside in and keeps one optional child docked at its bottom. Painting
 * passes one rectangle through the client edge, the outer bevel and the inner bevel, each
 * shrinking it, then fills what remains. Docking takes its inset from BevelInset() instead, so
 * both must count the rings alike.
 */
#include "ui/main/bevel_panel.h"

#include <QPainter>

#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

// One ring one pixel wide: top and left in one color, right and bottom in
// the other.
void Ring(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // The bottom and right sides go last, so they own the bottom-left and top-right corner pixels.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void Rings(QPainter& p, QRect& r, Bevel bevel, int width)
{
    if (bevel == Bevel::None)
        return;
    const QColor light = ToQColor(syscolor::BtnHighlight);
    const QColor shadow = ToQColor(syscolor::BtnShadow);
    // r is the caller's, so the next bevel starts inside this one; in a tiny panel the rings stop
    // once r is empty.
    for (int i = 0; i < width && r.isValid(); ++i) {
        if (bevel == Bevel::Raised)
            Ring(p, r, light, shadow);
        else
            Ring(p, r, shadow, light);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent, bool clientEdge) : QWidget(parent), clientEdge_(clientEdge)
{
    // The rings and the final fill cover the whole rectangle, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::SetBevels(Bevel inner, Bevel outer, int width)
{
    inner_ = inner;
    outer_ = outer;
    width_ = width;
    DockBottom();
    update();
}

int BevelPanel::BevelInset() const
{
    return (inner_ != Bevel::None ? width_ : 0) + (outer_ != Bevel::None ? width_ : 0);
}

void BevelPanel::SetColor(std::int32_t color)
{
    color_ = color;
    update();
}

void BevelPanel::PlaceInClient(QWidget* child, int left, int top) const
{
    child->move(left + EdgeWidth(), top + EdgeWidth());
}

void BevelPanel::SetBottomDocked(QWidget* child)
{
    docked_ = child;
    DockBottom();
}

void BevelPanel::DockBottom()
{
    if (!docked_)
        return;
    // With a client edge of 2 and two bevels of 3, inset is 8: in a 200 by 100 panel a child 20
    // high goes to (8, 72), 184 wide.
    const int inset = EdgeWidth() + BevelInset();
    const int h = docked_->height();
    docked_->setGeometry(inset, height() - inset - h, qMax(0, width() - 2 * inset), h);
}

void BevelPanel::resizeEvent(QResizeEvent*)
{
    DockBottom();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    if (clientEdge_) { // the sunken client edge: a shadow ring over a dark one
        Ring(p, r, ToQColor(syscolor::BtnShadow), ToQColor(syscolor::BtnHighlight));
        r.adjust(1, 1, -1, -1);
        Ring(p, r, ToQColor(syscolor::DarkShadow3D), ToQColor(syscolor::Light3D));
        r.adjust(1, 1, -1, -1);
    }
    Rings(p, r, outer_, width_);
    Rings(p, r, inner_, width_);
    p.fillRect(r, ToQColor(color_));
}

} // namespace zorvane
