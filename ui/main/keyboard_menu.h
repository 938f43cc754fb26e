#pragma once
// The window's context menu from the keyboard: the Menu key and Shift+F10
// open it wherever the focus is in the window, placed at the clock instead
// of the pointer. Escape, the arrows, Enter and the mnemonics are the
// menu's own.
#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

namespace zorvane {

// Opens the menu centered horizontally on at, its top at at.
void PopupCenteredAt(QMenu* menu, const QPoint& at);

class KeyboardMenu : public QObject {
    Q_OBJECT
public:
    // Watches window's keys; the menu opens centered on anchor.
    KeyboardMenu(QWidget* window, QWidget* anchor, QMenu* menu);

    // Opens the menu at the clock with its first item active, so that a
    // screen reader announces it and Enter works at once.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* anchor_;
    QMenu* menu_;
};

} // namespace zorvane
