// Measures a program the way its user pays for it, on the X display in
// DISPLAY: start-up to the window mapped and to its first paint, memory,
// CPU time, wake-ups, and every repaint the X server reports for its window
// (X Damage): when it lands against the whole UTC second, and how much of
// the window it covers.
//
//   zorvane_probe [--seconds N] [--warmup N] [--startup-only] [--cwd DIR] [--server-pid PID] -- program args...
//
// With --server-pid, the X server's CPU time over the same window is
// measured too: the drawing a program asks for is paid for there.
//
// Prints one JSON object.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double MonotonicMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double RealtimeMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// Finds a "Name: number" line of a /proc file and returns its number as printed, whatever the
// unit. The field is compared from the start of the line and should include the colon. Returns -1
// when the file can't be opened or no line matches; callers that add values up have to allow for
// that.
long FieldKiB(const std::string& path, const char* field)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0)
            value = std::atol(line + n);
    std::fclose(f);
    return value;
}

// Time on a CPU of all threads, in milliseconds, from the scheduler's own
// nanosecond account (the tick-based user and system times are too coarse
// for a program that runs a few milliseconds a minute).
double CpuMs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d)
        return -1;
    double ns = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r");
        // A thread can end between the listing and this open; it is then left out.
        if (!f)
            continue;
        unsigned long long run = 0;
        if (std::fscanf(f, "%llu", &run) == 1)
            ns += static_cast<double>(run);
        std::fclose(f);
    }
    closedir(d);
    return ns / 1e6;
}

struct Switches {
    long voluntary = 0;
    long involuntary = 0;
};

Switches ContextSwitches(pid_t pid)
{
    Switches s;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d)
        return s;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string status = dir + "/" + e->d_name + "/status";
        // FieldKiB gives -1 for a thread that has just ended; the floor of 0 keeps that from
        // lowering the sum. The name can't match the "nonvoluntary" line, since the comparison
        // starts at the first column.
        s.voluntary += std::max(0L, FieldKiB(status, "voluntary_ctxt_switches:"));
        s.involuntary += std::max(0L, FieldKiB(status, "nonvoluntary_ctxt_switches:"));
    }
    closedir(d);
    return s;
}

int Threads(pid_t pid)
{
    return static_cast<int>(FieldKiB("/proc/" + std::to_string(pid) + "/status", "Threads:"));
}

// Starts the program in a child process and returns its pid at once. argv must end in a null
// pointer, as execvp requires. The child leaves through _exit, so that it doesn't flush stdio
// buffers copied from the probe or run its exit handlers.
pid_t Launch(const std::vector<char*>& argv, const std::string& cwd)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        const int null = open("/dev/null", O_RDWR);
        // The program's own output is dropped, so that only the JSON object reaches the probe's
        // standard output.
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

long WindowPid(Display* dpy, Window w)
{
    const Atom atom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands back 32-bit properties as an array of longs, even where a long has 64 bits, hence
    // the read through unsigned long. A window without the property gives -1.
    if (XGetWindowProperty(dpy, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// One damage rectangle, not yet a whole repaint; main groups them afterwards. The time is
// wall-clock time, because it is later set against the UTC second.
struct Repaint {
    double realtimeMs;
    long pixels;
};

// A value of -1 means "not measured" and is printed as such, for example the CPU and memory
// figures after --startup-only.
struct Result {
    double mappedMs = -1;
    double firstPaintMs = -1;
    long rssKiB = -1;
    long pssKiB = -1;
    double cpuMsPerMinute = -1;
    double serverCpuMsPerMinute = -1;
    double switchesPerSecond = -1;
    double voluntaryPerSecond = -1;
    double involuntaryPerSecond = -1;
    int threads = -1;
    std::vector<Repaint> repaints; // in the measured window
    double seconds = 0;
};

// Nearest-rank percentile on a sorted copy: with 4 values and p = 0.5, ceil(2) - 1 picks index 1,
// the second smallest. With 60 values and p = 0.99, ceil(59.4) - 1 picks index 59, the largest. An
// empty list gives -1.
double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(p * v.size())) - (p > 0 ? 1 : 0));
    return v[i];
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 60;
    double warmup = 5;
    bool startupOnly = false;
    std::string cwd;
    pid_t serverPid = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc)
            warmup = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--startup-only"))
            startupOnly = true;
        else if (!std::strcmp(argv[i], "--cwd") && i + 1 < argc)
            cwd = argv[++i];
        else if (!std::strcmp(argv[i], "--server-pid") && i + 1 < argc)
            serverPid = static_cast<pid_t>(std::atol(argv[++i]));
    }
    // i stands on the "--", or equals argc if there was none; either way at least one word has to
    // follow for there to be a program.
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: zorvane_probe [--seconds N] [--warmup N] [--startup-only] [--cwd DIR] "
                             "[--server-pid PID] -- program...\n");
        return 2;
    }
    std::vector<char*> program(argv + i + 1, argv + argc);
    program.push_back(nullptr);

    Display* dpy = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    // Creation of top-level windows is reported on the root. The request must have reached the
    // server before the program starts, which XSync ensures; otherwise its first window could be
    // missed.
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    Result r;
    const double t0 = MonotonicMs();
    const pid_t pid = Launch(program, cwd);
    std::map<Window, Damage> watched;
    Window target = 0;
    double steadyFrom = -1, steadyTo = -1;
    double cpuAtStart = 0, serverCpuAtStart = 0;
    Switches switchesAtStart;
    bool memoryTaken = false;
    const int fd = ConnectionNumber(dpy);

    // Each pass checks the time limits first, then handles at most one event. The measured period
    // is unset until the first paint, so neither the counters nor the normal end can trigger
    // before it.
    for (;;) {
        const double now = MonotonicMs();
        if (now - t0 > 20000 && target == 0)
            break; // never showed a window
        if (startupOnly && r.firstPaintMs >= 0)
            break;
        if (steadyTo > 0 && now >= steadyTo)
            break;
        // Taken once, on the first pass after the warm-up: memory as it stands then, and the
        // starting values that are subtracted at the end.
        if (steadyFrom > 0 && !memoryTaken && now >= steadyFrom) {
            memoryTaken = true;
            const std::string proc = "/proc/" + std::to_string(pid);
            r.rssKiB = FieldKiB(proc + "/status", "VmRSS:");
            r.pssKiB = FieldKiB(proc + "/smaps_rollup", "Pss:");
            r.threads = Threads(pid);
            cpuAtStart = CpuMs(pid);
            if (serverPid > 0)
                serverCpuAtStart = CpuMs(serverPid);
            switchesAtStart = ContextSwitches(pid);
        }
        // XNextEvent would block while the program is idle, and the time limits would go
        // unchecked; the 20 ms wait bounds that delay. XPending also sends off requests still
        // queued, such as those made for a new window.
        if (!XPending(dpy)) {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        const double when = MonotonicMs();
        // Override-redirect windows, such as menus and tooltips, are passed over. Damage is
        // watched from creation, before the window is mapped, so that the first paint isn't lost.
        // Raw rectangles arrive as one event each, without the damage having to be subtracted in
        // between.
        if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
            const Window w = e.xcreatewindow.window;
            XSelectInput(dpy, w, StructureNotifyMask);
            watched[w] = XDamageCreate(dpy, w, XDamageReportRawRectangles);
        } else if (e.type == MapNotify && target == 0 && watched.count(e.xmap.window)) {
            const long owner = WindowPid(dpy, e.xmap.window);
            // The first mapped window that belongs to the program becomes the target. One that
            // names no pid is accepted too, since not every program sets the property.
            if (owner == pid || owner == -1) {
                target = e.xmap.window;
                r.mappedMs = when - t0;
            }
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
            if (d->drawable != target || target == 0)
                continue;
            // The first paint fixes the measured period: painted at 1000 ms on the monotonic
            // clock, with the default 5 s warm-up and 60 s length, it runs from 6000 to 66000 ms.
            if (r.firstPaintMs < 0) {
                r.firstPaintMs = when - t0;
                steadyFrom = when + warmup * 1000;
                steadyTo = steadyFrom + seconds * 1000;
            }
            // The monotonic clock decides whether a rectangle counts, and the wall clock says
            // where in the second it fell. The width is widened to long before multiplying, so a
            // large area can't overflow an int.
            if (steadyFrom > 0 && when >= steadyFrom)
                r.repaints.push_back({RealtimeMs(), static_cast<long>(d->area.width) * d->area.height});
        }
    }
    // The closing values have to be read before the program is told to end, while its threads are
    // still listed in /proc. Differences are scaled to a rate: 12 ms of CPU time in 30 s gives 24
    // ms per minute.
    if (!startupOnly && memoryTaken) {
        r.seconds = seconds;
        r.cpuMsPerMinute = (CpuMs(pid) - cpuAtStart) * 60.0 / seconds;
        if (serverPid > 0)
            r.serverCpuMsPerMinute = (CpuMs(serverPid) - serverCpuAtStart) * 60.0 / seconds;
        const Switches end = ContextSwitches(pid);
        r.voluntaryPerSecond = (end.voluntary - switchesAtStart.voluntary) / seconds;
        r.involuntaryPerSecond = (end.involuntary - switchesAtStart.involuntary) / seconds;
        r.switchesPerSecond = r.voluntaryPerSecond + r.involuntaryPerSecond;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    // Damage rectangles of one repaint arrive together: group those within 5 ms.
    std::vector<double> phases;
    // Repaints counted by whole second since the epoch.
    std::map<long long, int> perSecond;
    long pixels = 0;
    double lastGroup = -1e18;
    for (const Repaint& rp : r.repaints) {
        pixels += rp.pixels;
        // The distance is measured from the group's first rectangle, not from the previous one:
        // rectangles at 0, 4 and 8 ms make two groups, 0 with 4, and 8. Pixels are added for every
        // rectangle, grouped or not.
        if (rp.realtimeMs - lastGroup > 5) {
            lastGroup = rp.realtimeMs;
            if (std::getenv("PROBE_TRACE"))
                std::fprintf(stderr, "repaint at %.1f ms past the second, %ld pixels\n",
                             std::fmod(rp.realtimeMs, 1000.0), rp.pixels);
            phases.push_back(std::fmod(rp.realtimeMs, 1000.0));
            ++perSecond[static_cast<long long>(rp.realtimeMs / 1000)];
        }
    }
    int silent = 0, doubled = 0;
    if (!r.repaints.empty()) {
        // The seconds of the first and last repaint may be covered only in part, so they are left
        // out: repaints from second 100 to second 160 are judged over 101 to 159. With too short a
        // span the loop doesn't run and both counts stay 0.
        const long long first = static_cast<long long>(r.repaints.front().realtimeMs / 1000) + 1;
        const long long last = static_cast<long long>(r.repaints.back().realtimeMs / 1000) - 1;
        for (long long s = first; s <= last; ++s) {
            const int n = perSecond.count(s) ? perSecond[s] : 0;
            silent += n == 0;
            doubled += n >= 2;
        }
    }
    std::printf("{\"mapped_ms\": %.1f, \"first_paint_ms\": %.1f, \"rss_kib\": %ld, \"pss_kib\": %ld, "
                "\"threads\": %d, \"cpu_ms_per_min\": %.1f, \"server_cpu_ms_per_min\": %.1f, \"switches_per_s\": %.2f, "
                "\"voluntary_per_s\": %.2f, "
                "\"involuntary_per_s\": %.2f, \"repaints\": %zu, \"phase_median_ms\": %.1f, \"phase_p99_ms\": %.1f, "
                "\"phase_max_ms\": %.1f, \"seconds_without_repaint\": %d, \"seconds_with_two_or_more\": %d, "
                "\"pixels_per_s\": %.0f}\n",
                r.mappedMs, r.firstPaintMs, r.rssKiB, r.pssKiB, r.threads, r.cpuMsPerMinute, r.serverCpuMsPerMinute,
                r.switchesPerSecond, r.voluntaryPerSecond, r.involuntaryPerSecond, phases.size(),
                Percentile(phases, 0.5), Percentile(phases, 0.99),
                phases.empty() ? -1 : *std::max_element(phases.begin(), phases.end()), silent, doubled,
                r.seconds > 0 ? pixels / r.seconds : -1);
    XCloseDisplay(dpy);
    // The JSON is printed either way; the exit code tells whether a first paint was seen.
    return r.firstPaintMs >= 0 ? 0 : 1;
}
