#include "tests/support/x_session.h"

#include <QDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/wait_until.h"

namespace zorvane::testing {

namespace {

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// The X server a compositor started for its X clients: its display and
// the authority file it reads, or nothing while there is none.
struct XwaylandServer {
    std::string display;
    std::optional<std::string> authority;
};

std::vector<std::string> CommandLineOf(const QString& pidDir)
{
    std::ifstream in((pidDir + "/cmdline").toStdString(), std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(in, arg, '\0');)
        args.push_back(arg);
    return args;
}

// Field 5 of /proc/PID/stat, after the parenthesised name, which may hold
// blanks of its own.
pid_t ProcessGroupOf(const QString& pidDir)
{
    std::ifstream in((pidDir + "/stat").toStdString());
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto end = stat.rfind(')');
    if (end == std::string::npos)
        return -1;
    char state = 0;
    int parent = 0, group = -1;
    return std::sscanf(stat.c_str() + end + 1, " %c %d %d", &state, &parent, &group) == 3 ? group : -1;
}

std::optional<XwaylandServer> XwaylandIn(pid_t group)
{
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = "/proc/" + pid;
        const std::vector<std::string> args = CommandLineOf(dir);
        if (args.empty() || QFileInfo(QString::fromStdString(args[0])).fileName() != "Xwayland" ||
            ProcessGroupOf(dir) != group)
            continue;
        XwaylandServer server;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i].starts_with(':'))
                server.display = args[i];
            else if (args[i] == "-auth" && i + 1 < args.size())
                server.authority = args[i + 1];
        }
        if (!server.display.empty())
            return server;
    }
    return std::nullopt;
}

} // namespace

XSession::XSession(const std::string& windowManager, int dpi) : windowManagerName_(windowManager), dpi_(dpi)
{
    previousDisplay_ = Environment("DISPLAY");
    previousAuthority_ = Environment("XAUTHORITY");
    for (int attempt = 0; attempt < kAttempts && !managing_; ++attempt) {
        Stop();
        managing_ = Start();
    }
}

XSession::~XSession()
{
    Stop();
    SetEnvironment("DISPLAY", previousDisplay_);
    SetEnvironment("XAUTHORITY", previousAuthority_);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("ZORVANE_TEST_SCREEN");
}

void XSession::KillServer()
{
    for (pid_t* pid : {&server_, &windowManager_})
        if (*pid > 0) {
            ::kill(-*pid, SIGKILL);
            ::waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
}

bool XSession::Start()
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    // -noreset: the display keeps its resources when its last client goes.
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-dpi", "96", "-noreset"});
    ::close(fds[1]);
    char buf[16] = {};
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1); // the display number, once it listens
    ::close(fds[0]);
    if (n <= 0)
        return false;
    const std::string display = DisplayName(std::atoi(buf));
    ::setenv("DISPLAY", display.c_str(), 1);
    if (!WaitWhileServerRuns([] { return !RootProperty("WM_NAME").empty(); })) {
        std::fprintf(stderr, "Xvfb on %s does not answer\n", display.c_str());
        return false;
    }
    if (dpi_ > 0)
        SetResources("Xft.dpi:\t" + std::to_string(dpi_) + "\n");
    if (windowManagerName_ == "none")
        return true;
    if (windowManagerName_ == "weston")
        return StartWeston();
    if (windowManagerName_.ends_with("-wayland"))
        return StartWaylandSession();
    windowManager_ = Spawn(CommandFor(windowManagerName_));
    // A window manager announces itself on the root window once it has
    // taken over the screen; windows mapped after that get their frames.
    const bool managing = WaitWhileServerRuns([this] {
        return WindowManagerRunning() &&
               RootProperty("_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    });
    if (!managing)
        std::fprintf(stderr, "%s did not take over %s\n", windowManagerName_.c_str(), display.c_str());
    return managing;
}

// weston runs in a window of the Xvfb display and starts XWayland, an X
// server of its own, whose number it writes to its log; its window
// manager there has no EWMH frame extents, stacking or close request.
bool XSession::StartWeston()
{
    const std::string log = home_ + "/weston.log";
    const std::string socket = "wayland-zorvane-" + std::to_string(::getpid());
    windowManager_ = Spawn({"weston", "--backend=x11-backend.so", "--width=1200", "--height=950", "--use-pixman",
                            "--xwayland", "--socket=" + socket, "--no-config", "--idle-time=0", "--log=" + log});
    std::string display;
    const bool listening = WaitWhileServerRuns([&] {
        QFile file(QString::fromStdString(log));
        if (!WindowManagerRunning() || !file.open(QIODevice::ReadOnly))
            return false;
        const QRegularExpression re("xserver listening on display (:\\d+)");
        const auto m = re.match(QString::fromUtf8(file.readAll()));
        display = m.captured(1).toStdString();
        return m.hasMatch();
    });
    if (!listening) {
        std::fprintf(stderr, "weston did not start XWayland\n");
        return false;
    }
    // weston follows the pointer once it has come into its window.
    MovePointer({"1250", "1000", "600", "475"});
    UseCompositor(display, socket);
    return WaitWhileServerRuns([] { return !RootProperty("_NET_SUPPORTING_WM_CHECK").empty(); });
}

// GNOME's or KDE's Wayland session, nested in the Xvfb display: the
// compositor starts its XWayland at once and manages its windows itself.
bool XSession::StartWaylandSession()
{
    const std::string socket = "wayland-zorvane-" + std::to_string(::getpid());
    windowManager_ = Spawn(WaylandSessionCommand(socket));
    std::optional<XwaylandServer> server;
    const bool started = WaitWhileServerRuns(
        [&] { return WindowManagerRunning() && (server = XwaylandIn(windowManager_)).has_value(); });
    if (!started) {
        std::fprintf(stderr, "%s did not start XWayland\n", windowManagerName_.c_str());
        return false;
    }
    // The compositor gives its seat's pointer to XWayland only once the
    // pointer has moved over its output; until then input there is lost.
    MovePointer({"20", "512", "640", "512"});
    SetEnvironment("XAUTHORITY", server->authority);
    UseCompositor(server->display, socket);
    return WaitWhileServerRuns([this] {
        return WindowManagerRunning() &&
               RootProperty("_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    });
}

// The Xvfb display's pointer, to each x, y of the list in turn.
void XSession::MovePointer(const std::vector<std::string>& places) const
{
    for (std::size_t i = 0; i + 1 < places.size(); i += 2)
        ::waitpid(Spawn({"xdotool", "mousemove", places[i], places[i + 1]}), nullptr, 0);
}

// Each compositor as its session starts it, drawing in software into one
// output the size of the Xvfb screen. The kwin_wayland installed carries a
// file capability the machine may refuse to grant, and is run from a copy.
std::vector<std::string> XSession::WaylandSessionCommand(const std::string& socket) const
{
    if (windowManagerName_ == "mutter-wayland")
        return {"env",
                "MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024",
                "LIBGL_ALWAYS_SOFTWARE=1",
                "CLUTTER_PAINT=disable-clipped-redraws",
                "dbus-run-session",
                "--",
                "mutter",
                "--wayland",
                "--nested",
                "--sm-disable",
                "--wayland-display=" + socket};
    const std::string kwin = home_ + "/kwin_wayland";
    QFile::copy("/usr/bin/kwin_wayland", QString::fromStdString(kwin));
    return {"env",
            "LIBGL_ALWAYS_SOFTWARE=1",
            "dbus-run-session",
            "--",
            kwin,
            "--x11-display",
            Environment("DISPLAY").value_or(""),
            "--xwayland",
            "--width",
            "1280",
            "--height",
            "1024",
            "--socket",
            socket,
            "--no-lockscreen"};
}

// From now on X clients go to the compositor's XWayland, while the Xvfb
// display shows the screen.
void XSession::UseCompositor(const std::string& xDisplay, const std::string& socket)
{
    SetEnvironment("ZORVANE_TEST_SCREEN", Environment("DISPLAY"));
    ::setenv("DISPLAY", xDisplay.c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", (home_ + "/" + socket).c_str(), 1);
}

// The display goes first: every window manager ends with its display,
// and one slow to end on a signal is then ended for good. Each runs in a
// process group of its own, which goes with it: KWin starts itself again
// when its display is lost, and would take over the next session's.
void XSession::Stop()
{
    for (pid_t* pid : {&server_, &windowManager_})
        if (*pid > 0) {
            End(*pid);
            *pid = -1;
        }
}

void XSession::End(pid_t pid)
{
    ::kill(-pid, SIGTERM);
    const bool ended = WaitUntil([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, kGrace);
    ::kill(-pid, SIGKILL); // what it started and left behind
    if (!ended)
        ::waitpid(pid, nullptr, 0);
}

// Each window manager as a session starts it; xfwm4 keeps its settings
// behind D-Bus and gives up without a session bus.
std::vector<std::string> XSession::CommandFor(const std::string& wm)
{
    if (wm == "openbox")
        return {"openbox", "--sm-disable"};
    if (wm == "xfwm4")
        return {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"};
    // mutter composites in software here; without whole-screen redraws what
    // it draws on Xvfb goes stale and a screenshot cannot be trusted.
    if (wm == "mutter")
        return {"env",
                "LIBGL_ALWAYS_SOFTWARE=1",
                "CLUTTER_PAINT=disable-clipped-redraws",
                "dbus-run-session",
                "--",
                "mutter",
                "--x11",
                "--replace",
                "--sm-disable"};
    if (wm == "kwin")
        return {"env", "KWIN_COMPOSE=N", "QT_QPA_PLATFORM=xcb", "dbus-run-session", "--", "kwin_x11", "--replace"};
    return {wm};
}

void XSession::SetResources(const std::string& resources) const
{
    const pid_t pid = Spawn({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources});
    ::waitpid(pid, nullptr, 0);
}

// ":N". Built in a fresh string by appending: GCC 12 warns -Wrestrict
// (falsely) inside std::string when a literal is assigned or prepended.
std::string XSession::DisplayName(int number)
{
    std::string name(1, ':');
    name += std::to_string(number);
    return name;
}

// Until done, or the server's end, which is reported.
bool XSession::WaitWhileServerRuns(const std::function<bool()>& done)
{
    bool serverEnded = false;
    const bool ended = WaitUntil(
        [&] {
            serverEnded = ::waitpid(server_, nullptr, WNOHANG) != 0;
            return serverEnded || done();
        },
        kStartDeadline);
    if (serverEnded) {
        server_ = -1;
        std::fprintf(stderr, "Xvfb ended at start\n");
    }
    return ended && !serverEnded;
}

// Whether the window manager still runs (it ends at once when it cannot
// open the display); its end is reported.
bool XSession::WindowManagerRunning()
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
std::string XSession::RootProperty(const char* name)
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
pid_t XSession::Spawn(const std::vector<std::string>& args) const
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // no display outlives a crashed test
        ::setpgid(0, 0);
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home_.c_str(), 1); // private, as a session's is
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

int RunOnPrivateDisplay(const std::function<int()>& runTests, const std::string& windowManager)
{
    const std::string missing = windowManager == "none"
                                    ? MissingTools({"Xvfb"})
                                    : MissingTools({"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"});
    if (!missing.empty()) {
        std::fprintf(stderr, "%s: %s missing\n", OnCi() ? "FAIL" : "SKIP", missing.c_str());
        return OnCi() ? EXIT_FAILURE : ZORVANE_SKIP_CODE;
    }
    XSession session(windowManager);
    if (!session.ok()) {
        std::fprintf(stderr, "FAIL: no private X display (window manager: %s)\n", windowManager.c_str());
        return EXIT_FAILURE;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return runTests();
}

} // namespace zorvane::testing
