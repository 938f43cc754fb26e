#include "ui/main/keyboard_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace zorvane {

namespace {

bool OpensMenu(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && mods == Qt::NoModifier) || (key == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

} // namespace

void PopupCenteredAt(QMenu* menu, const QPoint& at)
{
    const QSize size = menu->sizeHint();
    menu->popup(at - QPoint(size.width() / 2, 0));
}

KeyboardMenu::KeyboardMenu(QWidget* window, QWidget* anchor, QMenu* menu)
    : QObject(window), anchor_(anchor), menu_(menu)
{
    // Keys the focused control leaves alone reach the window, so one filter
    // there serves the panel and the list alike.
    window->installEventFilter(this);
}

void KeyboardMenu::Open()
{
    if (menu_->isVisible())
        return;
    PopupCenteredAt(menu_, anchor_->mapToGlobal(anchor_->rect().center()));
    if (!menu_->actions().isEmpty())
        menu_->setActiveAction(menu_->actions().first());
}

bool KeyboardMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!OpensMenu(key->key(), key->modifiers()))
            break;
        Open();
        event->accept();
        return true;
    }
    case QEvent::ContextMenu:
        // Some platforms turn the Menu key into a context-menu request of
        // their own as well; the mouse's requests are handled on release.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            break;
        Open();
        event->accept();
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorvane
