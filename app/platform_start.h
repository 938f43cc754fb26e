#pragma once
// Whatever platform the toolkit starts on (Wayland, a framebuffer, one the
// user named), a display it cannot open ends the toolkit's start with a
// fatal message and an abort, or leaves it without a screen until the
// window aborts it: a core dump and advice to reinstall, where the user
// needs one line saying there is no display. While one of these lives, the
// toolkit's messages are held back; a fatal one becomes that line and
// status 1.
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace zorvane {

class PlatformStartWatch {
public:
    PlatformStartWatch(); // before the application is made
    ~PlatformStartWatch();
    // Once the application exists: without a screen (a framebuffer that
    // is not there) the run ends as at a fatal message, what was held back
    // dropped, the line says it; with one, what was held back is passed on.
    void Finish();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

private:
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] static void NotStarted();

    QtMessageHandler previous_;
    std::vector<std::pair<QtMsgType, QString>> held_;
};

} // namespace zorvane
