#pragma once
// The zone list as a screen reader finds it: a list named as its window
// says, with one item per row named by the row's text. Only what is on screen
// is showing: the list while the window is large enough to show it, and
// of its rows those in the part scrolled into view. A row's interface is
// made when a reader first asks for it.
#include <QAccessibleWidget>
#include <functional>
#include <map>

namespace zorvane {

class ZoneList;

// Whether any part of widget is on screen: shown, and not cut off by the
// edges of its parents and its window.
bool IsDrawn(const QWidget* widget);

class ZoneListAccessible : public QAccessibleWidget {
public:
    // name: asked for the list's name whenever a reader wants it.
    ZoneListAccessible(ZoneList* list, std::function<QString()> name);
    ~ZoneListAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ZoneList* list() const;

    std::function<QString()> name_;
    mutable std::map<int, QAccessible::Id> rows_;
};

} // namespace zorvane
