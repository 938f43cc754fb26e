#pragma once
// The real program, copied into a folder of its own with a settings file,
// run on the test's X display and looked at through the X tools.
#include <QtTest>

#include <functional>
#include <optional>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <csignal>

#include "tests/support/files.h"

namespace zorvane::testing {


QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void Xdo(const QStringList& args)
{
    Run("xdotool", args);
}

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
                          const QStringList& args = {}, bool keepStderr = false)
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
    ~RunningClock()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    QString IniPath() const { return folder_ + "/zorvane.INI"; }
    QString UserIniPath() const { return config_.path() + "/zorvane/zorvane.INI"; }
    qint64 Pid() const { return process_.processId(); }
    bool Running() const { return process_.state() == QProcess::Running; }
    QString Folder() const { return folder_; }
    QByteArray Ini() const { return ReadFileBytes(IniPath()); }

    // The program's visible main window, once mapped. Looked up each time:
    // a change of frame or stacking may give the window a new id.
    QString Window()
    {
        for (int i = 0; i < 100; ++i) {
            const QStringList ids = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                    QString::number(process_.processId()), "--name", "^Zorvane$"})
                                        .split('\n', Qt::SkipEmptyParts);
            for (const QString& id : ids) // the main window, not a tooltip or a menu
                if (Run("xwininfo", {"-id", id}).contains("Override Redirect State: no"))
                    return id;
            QTest::qWait(100);
        }
        return {};
    }

    Geometry Geo()
    {
        Geometry g;
        const QString id = Window();
        if (id.isEmpty())
            return g; // xwininfo without a window would wait for a click
        const QString info = Run("xwininfo", {"-id", id});
        auto field = [&](const QString& name) {
            const QRegularExpression re(name + ":\\s+(-?\\d+)");
            return re.match(info).captured(1).toInt();
        };
        g.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                         field("Height"));
        const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
        const QRegularExpression re("= (\\d+), (\\d+), (\\d+), (\\d+)");
        const auto m = re.match(extents);
        if (m.hasMatch())
            g.frame = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                               m.captured(4).toInt());
        return g;
    }

    // Waits until the window's outer size is as asked (the window manager
    // answers asynchronously).
    bool WaitOuterSize(const QSize& size)
    {
        return WaitOuter([&](const QRect& outer) { return outer.size() == size; }, "size");
    }

    // Waits until the window's outer top-left corner is at a place; the
    // window manager may move it after its size is right.
    bool WaitOuterPlace(const QPoint& place)
    {
        return WaitOuter([&](const QRect& outer) { return outer.topLeft() == place; }, "place");
    }

    // Waits until the window's outer place has held still for a while (a
    // window manager ends a move some time after the button's release);
    // the place where it settled.
    std::optional<QPoint> WaitOuterStill()
    {
        constexpr int kStillSamples = 3;
        QPoint last = Geo().outer().topLeft();
        int still = 0;
        for (int i = 0; i < 50 && still < kStillSamples; ++i) {
            QTest::qWait(100);
            const QPoint now = Geo().outer().topLeft();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return still >= kStillSamples ? std::optional<QPoint>(last) : std::nullopt;
    }

    // Polls the outer geometry until it is as asked, for up to 5 s.
    bool WaitOuter(const std::function<bool(const QRect&)>& holds, const char* what)
    {
        QRect last;
        for (int i = 0; i < 50; ++i) {
            last = Geo().outer();
            if (holds(last))
                return true;
            QTest::qWait(100);
        }
        qWarning("outer %s not reached: %d,%d %dx%d", what, last.x(), last.y(), last.width(), last.height());
        return false;
    }

    bool OnTop()
    {
        return Run("xprop", {"-id", Window(), "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
    }

    QImage Shot()
    {
        const QRect c = Geo().client;
        return QGuiApplication::primaryScreen()->grabWindow(0, c.x(), c.y(), c.width(), c.height()).toImage();
    }

    // A message box of the program's, once it shows.
    QString Dialog(int waitMs = 5000) { return WindowOfType("_NET_WM_WINDOW_TYPE_DIALOG", waitMs); }

    // The context menu, once it shows: the program's one override-redirect
    // window that is not the hint's tooltip.
    bool WaitMenu(int waitMs = 5000)
    {
        for (int waited = 0; waited < waitMs; waited += 100) {
            for (const QString& id : VisibleWindows())
                if (Run("xwininfo", {"-id", id}).contains("Override Redirect State: yes") &&
                    !Run("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
                    return true;
            QTest::qWait(100);
        }
        return false;
    }

    // Whether the main window is the top of the window manager's stacking
    // (the root's list runs from bottom to top).
    bool IsTopmost()
    {
        const QStringList stacking = Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})
                                         .section('#', 1)
                                         .split(',', Qt::SkipEmptyParts);
        return !stacking.isEmpty() && stacking.last().trimmed().toULongLong(nullptr, 16) == Window().toULongLong();
    }

    // Presses the message box's button with Enter, as a person would.
    bool AnswerMessageBox()
    {
        const QString id = Dialog();
        if (id.isEmpty())
            return false;
        Run("xdotool", {"windowactivate", "--sync", id});
        Run("xdotool", {"key", "Return"});
        return true;
    }

    // The digits change within a few seconds.
    bool Ticks()
    {
        const QImage first = Shot();
        if (first.isNull())
            return false;
        const QRect digits(0, 0, first.width(), qMin(first.height(), 50));
        for (int i = 0; i < 30; ++i) {
            QTest::qWait(100);
            const QImage later = Shot();
            if (!later.isNull() && later.size() == first.size() && later.copy(digits) != first.copy(digits))
                return true;
        }
        return false;
    }

    // Ended by itself, cleanly (a sanitizer's report would change the code).
    bool WaitExit()
    {
        return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    void Signal(int sig) { ::kill(static_cast<pid_t>(process_.processId()), sig); }
    // Ended in any way (a signal, an error status).
    bool WaitEnded() { return process_.state() == QProcess::NotRunning || process_.waitForFinished(30000); }
    QString StandardError() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QStringList VisibleWindows()
    {
        return Run("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(process_.processId()),
                               "--class", "."})
            .split('\n', Qt::SkipEmptyParts);
    }

    // A visible window of the program's with that window type, once one shows.
    QString WindowOfType(const QString& type, int waitMs)
    {
        for (int waited = 0; waited < waitMs; waited += 100) {
            for (const QString& id : VisibleWindows())
                if (Run("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).contains(type))
                    return id;
            QTest::qWait(100);
        }
        return {};
    }

    QTemporaryDir dir_;
    QTemporaryDir config_;
    QString folder_;
    QString exe_;
    QProcess process_;
};

} // namespace zorvane::testing
