#pragma once
// Ends the clock the way closing it does, so its settings are saved, when
// the system asks it to stop: SIGTERM, SIGHUP or SIGINT, or the end of the
// desktop session.
#include <functional>

class QObject;

namespace zorvane {

// Calls closeWindow on the UI thread when one of the signals arrives. The
// handler only writes a byte to a pipe; the pipe is read by the event loop.
void CloseOnTermination(QObject* owner, std::function<void()> closeWindow);

// Qt's X11 platform ends the program with exit() from the event loop when
// the X server's connection is lost (the server ended, as at a log-out
// without a session manager). While one of these lives, such an end runs
// save first, on the UI thread, with the window still there.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit(); // the window goes: a normal end has saved already
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;
};

} // namespace zorvane
