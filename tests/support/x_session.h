#pragma once
// A private X display with a window manager for end-to-end tests: Xvfb on
// a free display number, and openbox on it. Ended when the object goes.
#include <QtTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "requirements.h"

namespace zorvane::testing {

class XSession {
public:
    XSession()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", "-dpi", "96"},
                        fds[1]);
        ::close(fds[1]);
        char buf[16] = {};
        const ssize_t n = ::read(fds[0], buf, sizeof buf - 1); // Xvfb writes it once it takes clients
        ::close(fds[0]);
        if (n <= 0)
            return;
        display_ = ":";
        display_ += std::to_string(std::atoi(buf));
        ::setenv("DISPLAY", display_.c_str(), 1);
        windowManager_ = Spawn({"openbox", "--sm-disable"}, -1);
        managing_ = WaitForWindowManager();
    }

    ~XSession()
    {
        for (pid_t pid : {windowManager_, server_})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
    }

    bool ok() const { return !display_.empty() && managing_; }

private:
    static constexpr auto kWindowManagerTimeout = std::chrono::seconds(20);
    static constexpr auto kPollInterval = std::chrono::milliseconds(20);

    // A window manager announces itself on the root window
    // (_NET_SUPPORTING_WM_CHECK) once it has taken over the screen; windows
    // mapped after that get their frames.
    bool WaitForWindowManager() const
    {
        const auto deadline = std::chrono::steady_clock::now() + kWindowManagerTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(windowManager_, nullptr, WNOHANG) != 0)
                return false; // it ended, or never started
            if (RootHasWindowManager())
                return true;
            std::this_thread::sleep_for(kPollInterval);
        }
        return false;
    }

    static bool RootHasWindowManager()
    {
        FILE* out = ::popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
        if (!out)
            return false;
        char line[256] = {};
        const bool found = std::fgets(line, sizeof line, out) && std::string(line).find("window id") != std::string::npos;
        ::pclose(out);
        return found;
    }

    static pid_t Spawn(const std::vector<std::string>& args, int keepFd)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // no display outlives a crashed test
            std::vector<char*> argv;
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            (void)keepFd; // stays open across exec: Xvfb writes its display number there
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    std::string display_;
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
        std::fprintf(stderr, "FAIL: Xvfb or openbox did not start\n");
        return EXIT_FAILURE;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    App app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace zorvane::testing
