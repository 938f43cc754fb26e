/*
 * A text label that acts as a link: mouse and focus events change its state and ask for a repaint,
 * paintEvent draws from that state, and a completed left click passes the target to the opener.
 */
#include "ui/about/hyper_link.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "ui/about/hyper_link_accessible.h"

namespace zorvane {

HyperLink::HyperLink(const QString& text, const QUrl& target, QWidget* parent)
    : QWidget(parent), text_(text), target_(target), opener_(&QDesktopServices::openUrl)
{
    InstallHyperLinkAccessibility();
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    // Focus comes by the Tab key only; a click does not take it.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    resize(sizeHint());
}

QSize HyperLink::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text_), fm.height()) + QSize(1, 1);
}

// Pressed wins over hovered or focused, so a held link stays red even when the pointer leaves it.
QColor HyperLink::CurrentColor() const
{
    if (pressed_)
        return Qt::red;
    if (hovered_ || hasFocus())
        return QColor(0, 128, 0);
    return Qt::blue;
}

void HyperLink::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    p.setPen(CurrentColor());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        p.setPen(dots);
        // A one-pixel outline reaches one pixel past its rectangle's width and height, so both
        // shrink by one to keep the right and bottom edges inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void HyperLink::enterEvent(QEnterEvent*)
{
    hovered_ = true;
    update();
}

void HyperLink::leaveEvent(QEvent*)
{
    hovered_ = false;
    update();
}

void HyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void HyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // The press is remembered and cleared first, so the link loses its red whether or not it
    // opens. Qt sends the release here even when the pointer has left, hence the check: dragging
    // off before letting go cancels the click.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (wasPressed && rect().contains(event->position().toPoint()))
        Open();
}

void HyperLink::Open()
{
    if (opener_)
        opener_(target_); // a link that cannot open simply does nothing
}

void HyperLink::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Both the color and the dotted frame depend on focus.
    update();
}

void HyperLink::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace zorvane
