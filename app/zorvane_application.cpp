#include "app/zorvane_application.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "core/every_second.h"
#include "core/messages.h"

#include "ui/main/error_box.h"

namespace zorvane {

namespace {

// Read as the PNG it is: a reader left to find the format asks every image
// plugin whether it can read the file, which loads them all at start-up.
QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

ZorvaneApplication::ZorvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(messages::kTitle.data(), static_cast<qsizetype>(messages::kTitle.size())));
    setWindowIcon(QIcon(QPixmap::fromImage(ReadPng(":/zorvane/zorvane-icon.png"))));
    setDesktopFileName("zorvane"); // the window manager finds the icon through it
}

ZORVANE_EVERY_SECOND bool ZorvaneApplication::notify(QObject* receiver, QEvent* event)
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
