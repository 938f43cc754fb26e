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

} // namespace zorvane
