#pragma once
// Ends the clock the way closing it does, so its settings are saved, when
// the system asks it to stop (SIGTERM, SIGHUP or SIGINT, or the session
// manager's end of the session), and saves what is not on disk yet when a
// session manager asks for the program's data (at a log-out, or a
// checkpoint, after which the program runs on; the manager ends it after a
// log-out). Such an end never waits for the user.
#include <functional>
#include <string>
#include <vector>

class QObject;

namespace zorvane {

struct TerminationHandlers {
    // On the UI thread, once: when one of the signals arrives, or when the
    // application is told to quit (the session manager's end) before its
    // window has closed. A modal window open then is closed after it.
    std::function<void()> endBySystem;
    // When the session manager asks for the data.
    std::function<void()> saveNow;
    // The command that starts this clock again, as the session manager is
    // to run it when it restores the session.
    std::vector<std::string> restartCommand;
};

// The signal handler only writes a byte to a pipe; the pipe is read by the
// event loop.
void CloseOnTermination(QObject* owner, TerminationHandlers handlers);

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
