#pragma once
// The real program, copied into a folder of its own with a settings file,
// run on the test's X display and looked at through the X tools.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <csignal>
#include <functional>
#include <optional>

#include "tests/support/files.h"
#include "tests/support/wait_until.h"

namespace zorvane::testing {

// A program's standard output, once it ends.
QString Run(const QString& program, const QStringList& args);
void Xdo(const QStringList& args);

struct Geometry {
    QRect client;
    QMargins frame;
    QRect outer() const { return client.marginsAdded(frame); }
};

// The real program, copied into a folder of its own with a settings file.
class RunningClock {
public:
    // folder: where the program runs from (a fresh one when empty); args:
    // the program's own; keepStderr: its standard error is kept for
    // StandardError() instead of passed on.
    explicit RunningClock(const QByteArray& ini, const QString& folder = {}, const QStringList& runAs = {},
                          const QStringList& args = {}, bool keepStderr = false);
    ~RunningClock();

    QString IniPath() const { return folder_ + "/zorvane.INI"; }
    QString UserIniPath() const { return config_.path() + "/zorvane/zorvane.INI"; }
    qint64 Pid() const { return process_.processId(); }
    bool Running() const { return process_.state() == QProcess::Running; }
    QString Folder() const { return folder_; }
    QByteArray Ini() const { return ReadFileBytes(IniPath()); }

    // The program's visible main window, once mapped. Looked up each time:
    // a change of frame or stacking may give the window a new id.
    QString Window();
    Geometry Geo();

    // Wait until the window's geometry is as asked (the window manager
    // answers asynchronously); the outer place may change after its size.
    bool WaitOuterSize(const QSize& size);
    bool WaitOuterPlace(const QPoint& place);
    bool WaitOuterHeight(int height);
    bool WaitClientHeight(int height);

    // Waits until the window's outer place has held still for a while (a
    // window manager ends a move some time after the button's release);
    // the place where it settled.
    std::optional<QPoint> WaitOuterStill();

    bool OnTop();
    QImage Shot();

    // A message box of the program's, once it shows; FindDialog looks once.
    QString Dialog();
    QString FindDialog();

    // The context menu, once it shows: the program's one override-redirect
    // window that is not the hint's tooltip.
    bool WaitMenu();

    // Whether the main window is the top of the window manager's stacking.
    bool IsTopmost();

    // Presses the message box's button with Enter, as a person would.
    bool AnswerMessageBox();

    // The digits show a new second, and again, as many times as asked.
    bool Ticks(int seconds = 1);

    // The program holds the lock on its settings file, which it takes once
    // its toolkit is up on its platform, just before its window shows.
    bool WaitSettingsLocked();
    // Waits until the program has its handler for a signal (the kernel's
    // SigCgt mask): a signal sent before then ends it unsaved.
    bool WaitCatches(int signal);
    // The toolkit's platform the program runs on ("xcb", "offscreen"), as
    // the plugin it loaded says; empty before it has loaded one.
    QString Platform() const;

    // Ended by itself, cleanly (a sanitizer's report would change the code).
    bool WaitExit();
    void Signal(int sig) { ::kill(static_cast<pid_t>(process_.processId()), sig); }
    // Ended in any way (a signal, an error status).
    bool WaitEnded();
    // The status it exited with once ended; -1 when a signal ended it.
    int ExitCode() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }
    QString StandardError() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    bool WaitOuter(const std::function<bool(const QRect&)>& holds, const char* what);
    bool HoldsSettingsLock() const;
    QStringList VisibleWindows();
    QString FindWindow();
    QString FindWindowOfType(const QString& type);

    QTemporaryDir dir_;
    QTemporaryDir config_;
    QString folder_;
    QString exe_;
    QProcess process_;
};

} // namespace zorvane::testing
