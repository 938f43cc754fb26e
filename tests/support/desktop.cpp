/*
 * Asks the desktop its questions by running xprop, xwininfo and xdotool and reading what they
 * print, and acts on it through xdotool. Window ids travel as text and are compared as numbers,
 * because the tools write them differently. Two small classes undo their effect on destruction:
 * one ends a program, the other restores an environment variable.
 */
#include "tests/support/desktop.h"

#include <QRegularExpression>

namespace zorvane::testing {

quint64 WindowNumber(const QString& text)
{
    const QString t = text.trimmed();
    // "0x1e00007" and "31457287" both give 31457287. Text that is no number gives 0.
    return t.startsWith("0x") ? t.mid(2).toULongLong(nullptr, 16) : t.toULongLong();
}

QList<quint64> Stacking()
{
    QList<quint64> ids;
    const QString out = Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    // The ids follow the "#" in xprop's line, separated by commas.
    for (const QString& id : out.section('#', 1).split(',', Qt::SkipEmptyParts))
        ids << WindowNumber(id);
    return ids;
}

bool StackedAbove(const QString& upper, const QString& lower)
{
    const QList<quint64> s = Stacking();
    const qsizetype u = s.indexOf(WindowNumber(upper)), l = s.indexOf(WindowNumber(lower));
    // A window missing from the list has index -1 and counts as neither above nor below.
    return u >= 0 && l >= 0 && u > l;
}

quint64 ActiveWindow()
{
    return WindowNumber(Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).section('#', 1).section(',', 0, 0));
}

bool Viewable(const QString& id)
{
    return !id.isEmpty() && Run("xwininfo", {"-id", id}).contains("Map State: IsViewable");
}

bool HasState(const QString& id, const QString& state)
{
    return Run("xprop", {"-id", id, "_NET_WM_STATE"}).contains(state);
}

QString WindowNamed(const QString& name, Deadline deadline)
{
    QString id;
    WaitUntil([&] { return !(id = FindWindowNamed(name)).isEmpty(); }, deadline);
    return id;
}

QString FindWindowNamed(const QString& name)
{
    // xdotool takes the name as a regular expression, so the anchors demand the whole title and
    // special characters in it need escaping. Of several matches the first is taken.
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"}).section('\n', 0, 0);
}

// The window manager takes requests in the order they reach it.
bool WindowManagerActivates(const QString& id)
{
    Xdo({"windowactivate", id});
    return WaitUntil([&] { return ActiveWindow() == WindowNumber(id); });
}

OtherProgram::OtherProgram(const QString& program, const QStringList& args)
{
    p_.start(program, args);
    p_.waitForStarted();
}

OtherProgram::~OtherProgram()
{
    p_.kill();
    p_.waitForFinished();
}

EnvOverride::EnvOverride(const char* name, const std::optional<QByteArray>& value) : name_(name)
{
    // A variable set to an empty value is remembered as set, so it comes back empty rather than
    // unset. Overrides of the same name must end in reverse order.
    if (qEnvironmentVariableIsSet(name))
        old_ = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

EnvOverride::~EnvOverride()
{
    if (old_)
        qputenv(name_, *old_);
    else
        qunsetenv(name_);
}

void MouseTo(const QPoint& p)
{
    Xdo({"mousemove", QString::number(p.x()), QString::number(p.y())});
}

bool ChooseFromMenu(RunningClock& clock, const QString& key)
{
    const QString pid = QString::number(clock.Pid());
    // Menus and tooltips both bypass the window manager; a height over 60 pixels tells them apart.
    const auto menuShown = [&] {
        for (const QString& id :
             Run("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts)) {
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
    // The clock's position is read again for each try, and no further click is sent once a menu
    // shows, as that could close it.
    for (int attempt = 0; attempt < kTries && !shown; ++attempt) {
        MouseTo(clock.Geo().client.center());
        Xdo({"click", "3"});
        shown = WaitUntil(menuShown, kRetryDeadline);
    }
    if (shown)
        Xdo({"key", key});
    return shown;
}

} // namespace zorvane::testing
