#pragma once
// A private X display with a window manager for end-to-end tests: Xvfb on
// a free display number, and a window manager on it (openbox unless told
// otherwise; "none" for a bare display). Ended when the object goes, and
// DISPLAY is then what it was.
#include <QtTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/requirements.h"

namespace zorvane::testing {

class XSession {
public:
    // Several programs on this machine may start X servers at once; a
    // display that is taken from under us is given up for a fresh one.
    // dpi: the Xft.dpi resource toolkits read for their scaling (none when 0).
    explicit XSession(const std::string& windowManager = "openbox", int dpi = 0)
        : windowManagerName_(windowManager), dpi_(dpi)
    {
        if (const char* before = std::getenv("DISPLAY"))
            previousDisplay_ = before;
        for (int attempt = 0; attempt < kAttempts && !managing_; ++attempt) {
            Stop();
            managing_ = Start();
        }
    }
    ~XSession()
    {
        Stop();
        if (previousDisplay_)
            ::setenv("DISPLAY", previousDisplay_->c_str(), 1);
    }

    bool ok() const { return managing_; }

    // The X server ends under its clients, as at a log-out without a
    // session manager; the window manager goes with it.
    void KillServer()
    {
        for (pid_t* pid : {&server_, &windowManager_})
            if (*pid > 0) {
                ::kill(*pid, SIGKILL);
                ::waitpid(*pid, nullptr, 0);
                *pid = -1;
            }
    }

private:
    static constexpr int kAttempts = 3;
    static constexpr auto kStartTimeout = std::chrono::seconds(20);
    static constexpr auto kPollInterval = std::chrono::milliseconds(20);
    static constexpr auto kEndTimeout = std::chrono::seconds(2);

    bool Start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        // -noreset: the display keeps its resources when its last client goes.
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", "-dpi", "96", "-noreset"});
        ::close(fds[1]);
        char buf[16] = {};
        const ssize_t n = ::read(fds[0], buf, sizeof buf - 1); // the display number, once it listens
        ::close(fds[0]);
        if (n <= 0)
            return false;
        const std::string display = DisplayName(std::atoi(buf));
        ::setenv("DISPLAY", display.c_str(), 1);
        if (!WaitUntil([] { return !RootProperty("WM_NAME").empty(); })) {
            std::fprintf(stderr, "Xvfb on %s does not answer\n", display.c_str());
            return false;
        }
        if (dpi_ > 0)
            SetResources("Xft.dpi:\t" + std::to_string(dpi_) + "\n");
        if (windowManagerName_ == "none")
            return true;
        windowManager_ = Spawn(CommandFor(windowManagerName_));
        // A window manager announces itself on the root window once it has
        // taken over the screen; windows mapped after that get their frames.
        const bool managing = WaitUntil([this] {
            return WindowManagerRunning() &&
                   RootProperty("_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
        });
        if (!managing)
            std::fprintf(stderr, "%s did not take over %s\n", windowManagerName_.c_str(), display.c_str());
        return managing;
    }

    // The display goes first: every window manager ends with its display,
    // and one slow to end on a signal is then ended for good.
    void Stop()
    {
        for (pid_t* pid : {&server_, &windowManager_})
            if (*pid > 0) {
                End(*pid);
                *pid = -1;
            }
    }

    static void End(pid_t pid)
    {
        ::kill(pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kEndTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            std::this_thread::sleep_for(kPollInterval);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    // Each window manager as a session starts it; xfwm4 keeps its settings
    // behind D-Bus and gives up without a session bus.
    static std::vector<std::string> CommandFor(const std::string& wm)
    {
        if (wm == "openbox")
            return {"openbox", "--sm-disable"};
        if (wm == "xfwm4")
            return {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"};
        return {wm};
    }

    void SetResources(const std::string& resources) const
    {
        const pid_t pid = Spawn({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                 resources});
        ::waitpid(pid, nullptr, 0);
    }

    // ":N". Built in a fresh string by appending: GCC 12 warns -Wrestrict
    // (falsely) inside std::string when a literal is assigned or prepended.
    static std::string DisplayName(int number)
    {
        std::string name(1, ':');
        name += std::to_string(number);
        return name;
    }

    template <class Condition> bool WaitUntil(Condition done)
    {
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            if (::waitpid(server_, nullptr, WNOHANG) != 0) {
                server_ = -1;
                std::fprintf(stderr, "Xvfb ended at start\n");
                return false;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return false;
    }

    // Whether the window manager still runs (it ends at once when it cannot
    // open the display); its end is reported.
    bool WindowManagerRunning()
    {
        int status = 0;
        if (windowManager_ <= 0 || ::waitpid(windowManager_, &status, WNOHANG) == 0)
            return windowManager_ > 0;
        std::fprintf(stderr, "%s ended at start (status %d)\n", windowManagerName_.c_str(), status);
        windowManager_ = -1;
        return false;
    }

    // The first line xprop prints for a property of the root window; empty
    // when the display does not answer.
    static std::string RootProperty(const char* name)
    {
        const std::string command = std::string("xprop -root ") + name + " 2>/dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out)
            return {};
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, out) != nullptr;
        ::pclose(out);
        return read ? std::string(line) : std::string();
    }

    // The pipe's write end stays open across exec: Xvfb writes its display
    // number there. A window manager's own files go to a home of its own.
    pid_t Spawn(const std::vector<std::string>& args) const
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // no display outlives a crashed test
            ::setenv("HOME", home_.c_str(), 1);
            std::vector<char*> argv;
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    QTemporaryDir homeDir_;
    std::string home_ = homeDir_.path().toStdString();
    std::string windowManagerName_;
    int dpi_ = 0;
    std::optional<std::string> previousDisplay_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    bool managing_ = false;
};

// The main of an end-to-end test: a private display, then the Qt Test run
// on it (the test itself reads the screen through the xcb platform).
// Without the X tools the whole executable skips (ctest's SKIP_RETURN_CODE),
// except on CI, where that is a failure.
template <class Test, class App> int RunOnPrivateDisplay(int argc, char** argv)
{
    const std::string missing = MissingTools({"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"});
    if (!missing.empty()) {
        std::fprintf(stderr, "%s: %s missing\n", OnCi() ? "FAIL" : "SKIP", missing.c_str());
        return OnCi() ? EXIT_FAILURE : ZORVANE_SKIP_CODE;
    }
    XSession session;
    if (!session.ok()) {
        std::fprintf(stderr, "FAIL: no X display with a window manager\n");
        return EXIT_FAILURE;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    App app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace zorvane::testing
