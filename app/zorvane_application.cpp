#include "zorvane_application.h"

#include <QIcon>

#include "error_box.h"

namespace zorvane {

ZorvaneApplication::ZorvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Zorvane");
    setWindowIcon(QIcon(":/zorvane/zorvane-icon.png"));
    setDesktopFileName("zorvane"); // the window manager finds the icon through it
}

bool ZorvaneApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    } catch (...) {
        ShowErrorBox("Unbekannter Fehler");
    }
    return false;
}

} // namespace zorvane
