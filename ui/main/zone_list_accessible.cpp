/*
 * Presents the list and its rows to assistive technology. ZoneListAccessible answers for the
 * widget and makes a ZoneRowAccessible the first time a row is asked for, keeping its id in rows_
 * under the item index. Qt finds a row's interface by that id, since a list item is no QObject.
 * Rows read text, place and state live from the list, and a press on one goes back through
 * ChooseRow.
 */
#include "ui/main/zone_list_accessible.h"

#include <QPointer>

#include "ui/main/zone_list.h"

namespace zorvane {

namespace {

// One row of the list. It holds no text of its own: everything is read
// from the list when a reader asks.
class ZoneRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ZoneRowAccessible(ZoneList* list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ && row_ < list_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return list_->item(row_)->text();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list_->visualItemRect(list_->item(row_));
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = list_->item(row_)->isSelected();
        s.focused = list_->hasFocus() && list_->currentRow() == row_;
        const QRect r = list_->visualItemRect(list_->item(row_));
        // Coordinates are the viewport's here, so a row scrolled out of view misses the visible
        // region and counts as offscreen, though it stays valid and can still be pressed.
        s.offscreen = !IsDrawn(list_) || !list_->viewport()->visibleRegion().intersects(r);
        s.invisible = list_->isRowHidden(row_); // left out by the filter
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is a second base class, so its address differs
        // from that of this object, and a void pointer would lose the adjustment.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Pressing a row chooses it, as a click on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            list_->ChooseRow(row_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the list is destroyed, so a row interface that outlives it reports itself
    // invalid.
    QPointer<ZoneList> list_;
    int row_;
};

} // namespace

bool IsDrawn(const QWidget* widget)
{
    // isVisible() stays true for a widget wholly clipped by its parents; the visible region is
    // then empty.
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

ZoneListAccessible::ZoneListAccessible(ZoneList* list, std::function<QString()> name)
    : QAccessibleWidget(list, QAccessible::List), name_(std::move(name))
{
}

ZoneListAccessible::~ZoneListAccessible()
{
    // The row interfaces were registered by child() and belong to Qt's cache, which has no object
    // whose end would remove them, so they are deleted by id here.
    for (const auto& [row, id] : rows_)
        QAccessible::deleteAccessibleInterface(id);
}

ZoneList* ZoneListAccessible::list() const
{
    return static_cast<ZoneList*>(widget());
}

QString ZoneListAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && name_ ? name_() : QAccessibleWidget::text(t);
}

QAccessible::State ZoneListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (!IsDrawn(list()))
        s.offscreen = true; // cut off by the clock-sized window
    return s;
}

int ZoneListAccessible::childCount() const
{
    // Rows hidden by a filter are counted too, which keeps child indexes equal to item indexes.
    return list()->count();
}

QAccessibleInterface* ZoneListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A second request for a row finds its stored id and returns the same interface, which
    // indexOfChild relies on when it compares pointers.
    auto found = rows_.find(index);
    if (found == rows_.end())
        found =
            rows_.emplace(index, QAccessible::registerAccessibleInterface(new ZoneRowAccessible(list(), index))).first;
    return QAccessible::accessibleInterface(found->second);
}

int ZoneListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (const auto& [row, id] : rows_)
        if (QAccessible::accessibleInterface(id) == child)
            return row;
    return -1;
}

QAccessibleInterface* ZoneListAccessible::childAt(int x, int y) const
{
    if (!IsDrawn(list()))
        return nullptr;
    // The reader gives screen coordinates, but itemAt wants the viewport's; a point on no item
    // gives null.
    const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* item = list()->itemAt(local);
    return item ? child(list()->row(item)) : nullptr;
}

QAccessibleInterface* ZoneListAccessible::focusChild() const
{
    // With no current row this asks for child(-1), which returns null.
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

} // namespace zorvane
