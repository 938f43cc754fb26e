#include "ui/main/zone_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zorvane {

ZoneList::ZoneList(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setTextElideMode(Qt::ElideNone);
    for (int i = 0; i < kZoneRows; ++i) {
        auto* item = new QListWidgetItem(this);
        item->setSizeHint(QSize(0, kRowHeight));
    }
}

void ZoneList::SetRowText(int index, const std::string& name)
{
    // QListWidgetItem text is never interpreted as markup.
    item(index)->setText(QString::fromStdString(name));
}

void ZoneList::SetRowHeight(int pixels)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, pixels));
}

void ZoneList::ChooseRow(int row)
{
    setCurrentRow(row);
    emit RowChosen(row);
}

void ZoneList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        emit RowChosen(currentRow());
}

void ZoneList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
}

void ZoneList::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        QListWidget::mouseMoveEvent(event);
}

void ZoneList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseDoubleClickEvent(event);
}

void ZoneList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit RowChosen(currentRow());
}

} // namespace zorvane
