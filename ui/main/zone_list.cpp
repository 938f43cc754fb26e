/*
 * Keeps a list in which an item's index is its row number, plus one extra item, made on demand, at
 * index kZoneRows. Filtering hides items instead of removing them, so an index means the same row
 * whatever is showing. Clicks, keys and ChooseRow report through RowChosen after RowId has
 * translated the index, while SelectRow moves the selection without that signal. The rows start
 * empty and get their text through SetRowText.
 */
#include "ui/main/zone_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/messages.h"

#include "window/form1_view.h"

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
    emit RowChosen(RowId(row));
}

int ZoneList::RowId(int index) const
{
    return index == kZoneRows ? kNewPlaceRow : index;
}

void ZoneList::ShowRows(const std::vector<int>& entries, bool newPlaceRow)
{
    std::vector<bool> shown(kZoneRows, false);
    for (const int entry : entries)
        if (entry >= 0 && entry < kZoneRows)
            shown[static_cast<std::size_t>(entry)] = true;
    // Hidden equal to shown means the item is in the wrong state, so setRowHidden runs just for
    // rows that change: hidden and wanted gives true == true, and the row is revealed.
    for (int i = 0; i < kZoneRows; ++i)
        if (isRowHidden(i) == shown[static_cast<std::size_t>(i)])
            setRowHidden(i, !shown[static_cast<std::size_t>(i)]);
    if (newPlaceRow && count() == kZoneRows) {
        auto* item = new QListWidgetItem(
            QString::fromUtf8(messages::kNewPlaceRow.data(), static_cast<qsizetype>(messages::kNewPlaceRow.size())),
            this);
        item->setSizeHint(this->item(0)->sizeHint()); // the rows' height at the face's size
    }
    if (count() > kZoneRows)
        setRowHidden(kZoneRows, !newPlaceRow);
}

void ZoneList::SelectRow(int row)
{
    // Until ShowRows has made the extra item, kNewPlaceRow maps to an index equal to count() and
    // falls through to the clearing below, as -1 does.
    const int index = row == kNewPlaceRow ? kZoneRows : row;
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
        return;
    }
    setCurrentIndex(QModelIndex());
    clearSelection();
}

// Moving onto "New Place..." chooses nothing; Enter on it starts the dialog.
void ZoneList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    // The base class moves the current row first; comparing it with before then shows a real move,
    // so Enter on a table row reports nothing.
    QListWidget::keyPressEvent(event);
    const bool onNewPlace = currentRow() == kZoneRows;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (onNewPlace ? enter : currentRow() != before)
        emit RowChosen(RowId(currentRow()));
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
    // A release over blank space reports nothing; elsewhere the current row is reported even when
    // the selection has not changed.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit RowChosen(RowId(currentRow()));
}

} // namespace zorvane
