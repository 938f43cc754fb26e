#pragma once
// What a person sees on a desktop, asked of the X server and the window
// manager: stacking, the active window, whether a window shows, other
// programs' windows, and the clock's menu.
#include <QtTest>
#include <optional>

#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"

namespace zorvane::testing {

quint64 WindowNumber(const QString& text);

// The managed windows from bottom to top, as the window manager stacks them.
QList<quint64> Stacking();
// Whether the first window lies above the second.
bool StackedAbove(const QString& upper, const QString& lower);
quint64 ActiveWindow();
bool Viewable(const QString& id);
bool HasState(const QString& id, const QString& state);

// Another program's window, by its name: once it shows, or as it is now.
QString WindowNamed(const QString& name, Deadline deadline = kDeadline);
QString FindWindowNamed(const QString& name);

// Asks the window manager to make the window the active one and waits for
// its answer; it has then handled every request that came before.
bool WindowManagerActivates(const QString& id);

// Another program running for the length of a test.
class OtherProgram {
public:
    OtherProgram(const QString& program, const QStringList& args);
    ~OtherProgram();

private:
    QProcess p_;
};

// An environment variable changed for the programs a test starts.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::optional<QByteArray>& value);
    ~EnvOverride();

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

void MouseTo(const QPoint& p);

// Opens the clock's menu with a right click on its face and chooses an
// item by its key, once the menu shows.
bool ChooseFromMenu(RunningClock& clock, const QString& key);

} // namespace zorvane::testing
