#include "zorvane_application.h"

#include "error_box.h"

namespace zorvane {

ZorvaneApplication::ZorvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Zorvane");
    setApplicationDisplayName("Zorvane");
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
