#pragma once
// The zone list as a screen reader finds it: a list named by its caption,
// with one item per row named by the row's text. Only what is on screen
// is showing: the list while the window is large enough to show it, and
// of its rows those in the part scrolled into view. A row's interface is
// made when a reader first asks for it.
#include <QAccessibleWidget>
#include <map>

namespace zorvane {

class ZoneList;

// Installs the list's accessible interface; once per process.
void InstallZoneListAccessibility();

// Whether any part of widget is on screen: shown, and not cut off by the
// edges of its parents and its window.
bool IsDrawn(const QWidget* widget);

class ZoneListAccessible : public QAccessibleWidget {
public:
    explicit ZoneListAccessible(ZoneList* list);
    ~ZoneListAccessible() override;

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ZoneList* list() const;

    mutable std::map<int, QAccessible::Id> rows_;
};

} // namespace zorvane
