#include "zorvane_application.h"

#include <QIcon>

#include "error_box.h"
#include "messages.h"

namespace zorvane {

ZorvaneApplication::ZorvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(messages::kTitle.data(), static_cast<qsizetype>(messages::kTitle.size())));
    setWindowIcon(QIcon(":/zorvane/zorvane-icon.png"));
    setDesktopFileName("zorvane"); // the window manager finds the icon through it
}

bool ZorvaneApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorBox(messages::ErrorBoxText(e.what()));
    } catch (...) {
        ShowErrorBox(messages::ErrorBoxText(messages::kUnknownError));
    }
    return false;
}

} // namespace zorvane
