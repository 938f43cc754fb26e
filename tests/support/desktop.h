#pragma once
// What a person sees on a desktop, asked of the X server and the window
// manager: stacking, the active window, whether a window shows, other
// programs' windows, and the clock's menu.
#include <QtTest>

#include <functional>
#include <optional>

#include "tests/support/running_clock.h"

namespace zorvane::testing {

// Waits for a condition, polling; true once it holds.
inline bool WaitFor(const std::function<bool()>& holds, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!holds()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

inline quint64 WindowNumber(const QString& text)
{
    const QString t = text.trimmed();
    return t.startsWith("0x") ? t.mid(2).toULongLong(nullptr, 16) : t.toULongLong();
}

// The managed windows from bottom to top, as the window manager stacks them.
inline QList<quint64> Stacking()
{
    QList<quint64> ids;
    const QString out = Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    for (const QString& id : out.section('#', 1).split(',', Qt::SkipEmptyParts))
        ids << WindowNumber(id);
    return ids;
}

// Whether the first window lies above the second.
inline bool StackedAbove(const QString& upper, const QString& lower)
{
    const QList<quint64> s = Stacking();
    const qsizetype u = s.indexOf(WindowNumber(upper)), l = s.indexOf(WindowNumber(lower));
    return u >= 0 && l >= 0 && u > l;
}

inline quint64 ActiveWindow()
{
    return WindowNumber(Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).section('#', 1).section(',', 0, 0));
}

inline bool Viewable(const QString& id)
{
    return !id.isEmpty() && Run("xwininfo", {"-id", id}).contains("Map State: IsViewable");
}

inline bool HasState(const QString& id, const QString& state)
{
    return Run("xprop", {"-id", id, "_NET_WM_STATE"}).contains(state);
}

// Another program's window, by its name, once it shows.
inline QString WindowNamed(const QString& name, int timeoutMs = 5000)
{
    QString id;
    WaitFor(
        [&] {
            id = Run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"}).section('\n', 0, 0);
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

// Another program running for the length of a test.
class OtherProgram {
public:
    OtherProgram(const QString& program, const QStringList& args)
    {
        p_.start(program, args);
        p_.waitForStarted();
    }
    ~OtherProgram()
    {
        p_.kill();
        p_.waitForFinished();
    }

private:
    QProcess p_;
};

// An environment variable changed for the programs a test starts.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::optional<QByteArray>& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvOverride()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

inline void MouseTo(const QPoint& p)
{
    Xdo({"mousemove", QString::number(p.x()), QString::number(p.y())});
}

// Opens the clock's menu with a right click on its face and chooses an
// item by its key, once the menu shows.
inline bool ChooseFromMenu(RunningClock& clock, const QString& key)
{
    const QString pid = QString::number(clock.Pid());
    const auto menuShown = [&] {
        for (const QString& id : Run("xdotool", {"search", "--onlyvisible", "--pid", pid})
                                     .split('\n', Qt::SkipEmptyParts)) {
            const QString info = Run("xwininfo", {"-id", id});
            const QRegularExpression height("Height:\\s+(\\d+)");
            if (info.contains("Override Redirect State: yes") && height.match(info).captured(1).toInt() > 60)
                return true; // a menu, not a tooltip
        }
        return false;
    };
    // A user whose right-click opened nothing clicks again: on a loaded
    // machine a window manager now and then takes a click for itself.
    constexpr int kTries = 3;
    bool shown = false;
    for (int attempt = 0; attempt < kTries && !shown; ++attempt) {
        MouseTo(clock.Geo().client.center());
        Xdo({"click", "3"});
        shown = WaitFor(menuShown);
    }
    if (shown)
        Xdo({"key", key});
    return shown;
}

} // namespace zorvane::testing
