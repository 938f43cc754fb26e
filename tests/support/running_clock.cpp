#include "tests/support/running_clock.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <sys/stat.h>

#include "tests/support/screen_grab.h"

namespace zorvane::testing {

namespace {

// How long a window's place must not change to count as settled: longer
// than the clock's own wait before it saves a move.
constexpr int kStillMs = 400;

QString RunIn(const QProcessEnvironment& env, const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(Ms(kDeadline));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString Run(const QString& program, const QStringList& args)
{
    return RunIn(QProcessEnvironment::systemEnvironment(), program, args);
}

// Pointer and keys go where a user's do: under a nested compositor into
// its screen, through the compositor to its XWayland, never past it by
// XTEST there (which moves no window and activates none).
void Xdo(const QStringList& args)
{
    static const QStringList input = {"mousemove", "mousedown", "mouseup", "click", "key", "keydown", "keyup", "type"};
    const QString screen = qEnvironmentVariable("ZORVANE_TEST_SCREEN");
    if (screen.isEmpty() || !input.contains(args.value(0))) {
        Run("xdotool", args);
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", screen);
    env.remove("XAUTHORITY");
    RunIn(env, "xdotool", args);
}

RunningClock::RunningClock(const QByteArray& ini, const QString& folder, const QStringList& runAs,
                           const QStringList& args, bool keepStderr)
    : folder_(folder.isEmpty() ? dir_.path() : folder)
{
    exe_ = folder_ + "/zorvane";
    if (!QFile::exists(exe_))
        QFile::copy(ZORVANE_BINARY, exe_);
    if (!ini.isNull())
        WriteFileBytes(IniPath(), ini);
    process_.setProcessChannelMode(keepStderr ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    // A per-user settings file, where the program falls back to one,
    // goes to a folder of the test's, never the real home.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config_.path());
    process_.setProcessEnvironment(env);
    if (runAs.isEmpty())
        process_.start(exe_, args);
    else
        process_.start(runAs.first(), runAs.mid(1) + QStringList{exe_} + args);
    process_.waitForStarted();
}

RunningClock::~RunningClock()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString RunningClock::Window()
{
    QString id;
    WaitUntil([&] { return !(id = FindWindow()).isEmpty(); }, kStartDeadline);
    return id;
}

QString RunningClock::FindWindow()
{
    const QStringList ids = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                            QString::number(process_.processId()), "--name", "^Zorvane$"})
                                .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) // the main window, not a tooltip or a menu
        if (Run("xwininfo", {"-id", id}).contains("Override Redirect State: no"))
            return id;
    return {};
}

namespace {

int Field(const QString& info, const QString& name)
{
    const QRegularExpression re(name + ":\\s+(-?\\d+)");
    return re.match(info).captured(1).toInt();
}

// A window's area on the screen, its border included when asked (xwininfo
// gives the border's corner and the size inside it).
QRect ScreenArea(const QString& id, bool withBorder)
{
    const QString info = Run("xwininfo", {"-id", id});
    const int border = withBorder ? Field(info, "Border width") : 0;
    return QRect(Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"),
                 Field(info, "Width") + 2 * border, Field(info, "Height") + 2 * border);
}

// The window's ancestor just below the root: the window manager's frame
// window, or the window itself.
QString TopLevel(QString id)
{
    constexpr int kMostLevels = 8;
    const QRegularExpression parent("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?");
    for (int level = 0; level < kMostLevels; ++level) {
        const auto m = parent.match(Run("xwininfo", {"-children", "-id", id}));
        if (!m.hasMatch() || !m.captured(2).isEmpty())
            return id;
        id = m.captured(1);
    }
    return id;
}

} // namespace

// The frame as it shows: none without a frame window, whatever the manager
// still says (mutter leaves its extents when it takes a frame away); the
// manager's extents where they lie within the frame window.
Geometry RunningClock::Geo()
{
    Geometry g;
    const QString id = Window();
    if (id.isEmpty())
        return g; // xwininfo without a window would wait for a click
    g.client = ScreenArea(id, false);
    const QString top = TopLevel(id);
    if (top == id)
        return g;
    const QRect frameWindow = ScreenArea(top, true);
    const QMargins tree(g.client.left() - frameWindow.left(), g.client.top() - frameWindow.top(),
                        frameWindow.right() - g.client.right(), frameWindow.bottom() - g.client.bottom());
    const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    const QRegularExpression re("= (\\d+), (\\d+), (\\d+), (\\d+)");
    const auto m = re.match(extents);
    if (!m.hasMatch())
        return g;
    const QMargins said(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt());
    const bool fits = said.left() <= tree.left() && said.top() <= tree.top() && said.right() <= tree.right() &&
                      said.bottom() <= tree.bottom();
    g.frame = fits ? said : tree;
    return g;
}

bool RunningClock::WaitOuterSize(const QSize& size)
{
    return WaitOuter([&](const QRect& outer) { return outer.size() == size; }, "size");
}

bool RunningClock::WaitOuterPlace(const QPoint& place)
{
    return WaitOuter([&](const QRect& outer) { return outer.topLeft() == place; }, "place");
}

bool RunningClock::WaitOuterHeight(int height)
{
    return WaitOuter([&](const QRect& outer) { return outer.height() == height; }, "height");
}

bool RunningClock::WaitClientHeight(int height)
{
    int last = -1;
    if (WaitUntil([&] { return (last = Geo().client.height()) == height; }))
        return true;
    qWarning("client height %d, not %d", last, height);
    return false;
}

std::optional<QPoint> RunningClock::WaitOuterStill()
{
    QPoint last = Geo().outer().topLeft();
    QElapsedTimer still;
    still.start();
    const bool settled = WaitUntil([&] {
        const QPoint now = Geo().outer().topLeft();
        if (now != last) {
            last = now;
            still.restart();
        }
        return still.elapsed() >= kStillMs;
    });
    return settled ? std::optional<QPoint>(last) : std::nullopt;
}

bool RunningClock::WaitOuter(const std::function<bool(const QRect&)>& holds, const char* what)
{
    QRect last;
    if (WaitUntil([&] { return holds(last = Geo().outer()); }))
        return true;
    qWarning("outer %s not reached: %d,%d %dx%d", what, last.x(), last.y(), last.width(), last.height());
    return false;
}

bool RunningClock::OnTop()
{
    return Run("xprop", {"-id", Window(), "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
}

QImage RunningClock::Shot()
{
    return GrabScreen(Geo().client);
}

QString RunningClock::Dialog()
{
    QString id;
    WaitUntil([&] { return !(id = FindDialog()).isEmpty(); });
    return id;
}

QString RunningClock::FindDialog()
{
    return FindWindowOfType("_NET_WM_WINDOW_TYPE_DIALOG");
}

bool RunningClock::WaitMenu()
{
    return WaitUntil([&] {
        for (const QString& id : VisibleWindows())
            if (Run("xwininfo", {"-id", id}).contains("Override Redirect State: yes") &&
                !Run("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
                return true;
        return false;
    });
}

// The root's list runs from bottom to top.
bool RunningClock::IsTopmost()
{
    const QStringList stacking =
        Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1).split(',', Qt::SkipEmptyParts);
    return !stacking.isEmpty() && stacking.last().trimmed().toULongLong(nullptr, 16) == Window().toULongLong();
}

bool RunningClock::AnswerMessageBox()
{
    const QString id = Dialog();
    if (id.isEmpty())
        return false;
    Run("xdotool", {"windowactivate", "--sync", id});
    Run("xdotool", {"key", "Return"});
    return true;
}

bool RunningClock::Ticks(int seconds)
{
    for (int second = 0; second < seconds; ++second) {
        const QImage first = Shot();
        if (first.isNull())
            return false;
        // The digits' band: the top 50 of the clock's 70 rows, at any size of the face.
        constexpr int kDigitRows = 50, kClockRows = 70;
        const QRect digits(0, 0, first.width(),
                           qMin(first.height(), qMax(kDigitRows, first.height() * kDigitRows / kClockRows)));
        const bool changed = WaitUntil([&] {
            const QImage later = Shot();
            return !later.isNull() && later.size() == first.size() && later.copy(digits) != first.copy(digits);
        });
        if (!changed)
            return false;
    }
    return true;
}

bool RunningClock::WaitSettingsLocked()
{
    return WaitUntil([&] { return HoldsSettingsLock(); }, kStartDeadline);
}

bool RunningClock::WaitCatches(int signal)
{
    const QString status = QString("/proc/%1/status").arg(process_.processId());
    return WaitUntil(
        [&] {
            QFile file(status);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QRegularExpression re("SigCgt:\\s*([0-9a-f]+)");
            const auto m = re.match(QString::fromLatin1(file.readAll()));
            return m.hasMatch() && (m.captured(1).toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
        },
        kStartDeadline);
}

// Read from the kernel's table of locks, so that the test takes no lock of
// its own that the program could then find in use.
bool RunningClock::HoldsSettingsLock() const
{
    struct stat lock {};
    if (::stat((IniPath() + ".lock").toLocal8Bit().constData(), &lock) != 0)
        return false;
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    // "1: FLOCK  ADVISORY  WRITE 4242 08:01:123456 0 EOF"
    const QString held = QString(" %1 ").arg(process_.processId());
    const QString inode = QString(":%1 ").arg(lock.st_ino);
    for (const QString& line : QString::fromLatin1(locks.readAll()).split('\n'))
        if (line.contains("FLOCK") && line.contains(held) && line.contains(inode))
            return true;
    return false;
}

QString RunningClock::Platform() const
{
    QFile maps(QString("/proc/%1/maps").arg(process_.processId()));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression plugin("/platforms/libq(\\w+)\\.so");
    return plugin.match(QString::fromLocal8Bit(maps.readAll())).captured(1);
}

// It may have ended already, seen while the test's own event loop ran.
bool RunningClock::WaitExit()
{
    return WaitEnded() && process_.error() != QProcess::FailedToStart &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool RunningClock::WaitEnded()
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(Ms(kEndDeadline));
}

QStringList RunningClock::VisibleWindows()
{
    return Run("xdotool",
               {"search", "--all", "--onlyvisible", "--pid", QString::number(process_.processId()), "--class", "."})
        .split('\n', Qt::SkipEmptyParts);
}

// A visible window of the program's with that window type.
QString RunningClock::FindWindowOfType(const QString& type)
{
    for (const QString& id : VisibleWindows())
        if (Run("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).contains(type))
            return id;
    return {};
}

} // namespace zorvane::testing
