#include "ui/main/modal_watch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "core/every_second.h"

namespace zorvane {

ModalWatch::ModalWatch(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

ZORVANE_EVERY_SECOND bool ModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Show || t == QEvent::Hide || t == QEvent::WindowBlocked || t == QEvent::WindowUnblocked)
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Check();
    return false;
}

void ModalWatch::Check()
{
    // Qt keeps the stack of open modal windows; a window on its way out is
    // still on it while it hides.
    bool open = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        open = open || (w->isVisible() && w->isModal());
    if (open == open_)
        return;
    open_ = open;
    emit Changed(open);
}

} // namespace zorvane
