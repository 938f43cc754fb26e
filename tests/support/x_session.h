#pragma once
// A private X display with a window manager for end-to-end tests: Xvfb on
// a free display number, and a window manager on it (openbox unless told
// otherwise; "none" for a bare display). A Wayland compositor may run
// nested in it instead ("weston", or GNOME's and KDE's Wayland sessions,
// "mutter-wayland" and "kwin-wayland"): DISPLAY then names its XWayland,
// and ZORVANE_TEST_SCREEN the Xvfb display that shows what it draws.
// Ended when the object goes, and the environment is then what it was.
#include <QtTest>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/requirements.h"

namespace zorvane::testing {

class XSession {
public:
    // Several programs on this machine may start X servers at once; a
    // display that is taken from under us is given up for a fresh one.
    // dpi: the Xft.dpi resource toolkits read for their scaling (none when 0).
    explicit XSession(const std::string& windowManager = "openbox", int dpi = 0);
    ~XSession();

    bool ok() const { return managing_; }

    // The X server ends under its clients, as at a log-out without a
    // session manager; the window manager goes with it.
    void KillServer();

private:
    static constexpr int kAttempts = 3;

    bool Start();
    void Stop();
    static void End(pid_t pid);
    static std::vector<std::string> CommandFor(const std::string& wm);
    void SetResources(const std::string& resources) const;
    static std::string DisplayName(int number);
    bool WaitWhileServerRuns(const std::function<bool()>& done);
    bool WindowManagerRunning();
    static std::string RootProperty(const char* name);
    bool StartWeston();
    bool StartWaylandSession();
    std::vector<std::string> WaylandSessionCommand(const std::string& socket) const;
    void MovePointer(const std::vector<std::string>& places) const;
    void UseCompositor(const std::string& xDisplay, const std::string& socket);
    pid_t Spawn(const std::vector<std::string>& args) const;

    QTemporaryDir homeDir_;
    std::string home_ = homeDir_.path().toStdString();
    std::string windowManagerName_;
    int dpi_ = 0;
    std::optional<std::string> previousDisplay_;
    std::optional<std::string> previousAuthority_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    bool managing_ = false;
};

// The main of an end-to-end test: a private display, then runTests on it
// (the test itself reads the screen through the xcb platform). Without the
// X tools the whole executable skips (ctest's SKIP_RETURN_CODE), except on
// CI, where that is a failure. The window manager is XSession's; a bare
// display ("none") needs only Xvfb.
int RunOnPrivateDisplay(const std::function<int()>& runTests, const std::string& windowManager = "openbox");

template <class Test, class App>
int RunOnPrivateDisplay(int argc, char** argv, const std::string& windowManager = "openbox")
{
    return RunOnPrivateDisplay(
        [&] {
            App app(argc, argv);
            Test test;
            return QTest::qExec(&test, argc, argv);
        },
        windowManager);
}

} // namespace zorvane::testing
