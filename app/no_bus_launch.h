#pragma once
// Without a session bus address the D-Bus library starts dbus-launch to
// make one (a new process, and a bus daemon where dbus-x11 is installed)
// when the toolkit asks for the screen-reader bus at start-up. No screen
// reader can be reached without one, so the toolkit's ask is made to fail
// at once; the variable is gone again before anything else can see it.
namespace zorvane {

class NoBusLaunch {
public:
    NoBusLaunch(); // before the application is made
    void Done();   // once it exists: the screen-reader bridge asks now

private:
    bool active_;
};

} // namespace zorvane
