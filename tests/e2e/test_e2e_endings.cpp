// Nothing a user chose is lost, however the clock ends: the real program on
// an X display of its own with openbox, a zone chosen, the title bar
// switched off and the window dragged, then the end; the next start shows
// that zone, that place and that frame, and the zone table is as it was.
// A drag writes the file once; a write that fails while the clock runs is
// shown only at the close.
#include <QApplication>
#include <QtTest>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/close_oracle.h"
#include "tests/support/desktop.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/write_counter.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kFile = "; my clock\r\n[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\n"
                         "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                         "2=+09 75 Eucla\r\n; my own notes\r\n";
const QStringList kAsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};

enum class Ending { XServerKilled, Kill, Term, Hangup, Interrupt, SessionLogout };

// The test's own session manager, when it was built: its clients' address,
// and the log-out on demand.
class SessionManager {
public:
    SessionManager()
    {
#ifdef ZORVANE_SESSION_MANAGER
        process_.start(ZORVANE_SESSION_MANAGER, {});
        if (process_.waitForStarted() && WaitLine())
            address_ = process_.readLine().trimmed();
#endif
    }
    ~SessionManager()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(Ms(kGrace)))
            process_.kill();
    }
    QByteArray Address() const
    {
        return address_;
    }
    void LogOut()
    {
        process_.write("logout\n");
    }
    // Waits for a word the manager prints: "registered", "saved", "gone".
    bool Said(const QByteArray& word)
    {
        while (WaitLine()) {
            const QByteArray line = process_.readLine().chopped(1);
            if (line.startsWith("restart\t"))
                restart_ = QString::fromLocal8Bit(line).split('\t').mid(1);
            if (line == word)
                return true;
        }
        return false;
    }
    // The restart command the client registered last, once it has been said.
    QStringList Restart() const
    {
        return restart_;
    }

private:
    bool WaitLine()
    {
        return WaitUntil([&] { return process_.canReadLine(); });
    }
    QProcess process_;
    QByteArray address_;
    QStringList restart_;
};

// The session a clock of the ending runs in: with the test's own session
// manager for a log-out (none when it was not built), else without one.
class SessionFor {
public:
    explicit SessionFor(Ending ending)
        : manager_(ending == Ending::SessionLogout ? std::make_unique<SessionManager>() : nullptr),
          address_("SESSION_MANAGER", manager_ ? std::optional<QByteArray>(manager_->Address()) : std::nullopt)
    {
    }
    bool Unavailable() const { return manager_ && manager_->Address().isEmpty(); }
    SessionManager* manager() const { return manager_.get(); }

private:
    std::unique_ptr<SessionManager> manager_;
    EnvOverride address_;
};

// The endings that are only sent: the X server killed, or a signal (the
// session manager's log-out is the manager's).
void Send(Ending ending, RunningClock& clock, XSession& display)
{
    constexpr std::pair<Ending, int> kSignals[] = {
        {Ending::Kill, SIGKILL}, {Ending::Term, SIGTERM}, {Ending::Hangup, SIGHUP}, {Ending::Interrupt, SIGINT}};
    if (ending == Ending::XServerKilled)
        display.KillServer();
    for (const auto& [sent, signal] : kSignals)
        if (sent == ending)
            clock.Signal(signal);
}

constexpr const char* kNoManager = "no session manager: the X session libraries (libsm-dev, libice-dev) were not found";

void ChooseThirdZone(RunningClock& clock)
{
    QVERIFY(ChooseFromMenu(clock, "z"));
    QVERIFY(clock.WaitClientHeight(325));
    MouseTo(clock.Geo().client.topLeft() + QPoint(60, 80 + 2 + 2 * 13 + 6));
    Xdo({"click", "1"});
    QVERIFY(clock.WaitClientHeight(70));
}

void SwitchTitleBar(RunningClock& clock, int outerHeight)
{
    MouseTo(clock.Geo().client.topLeft() + QPoint(60, 30));
    Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
    QVERIFY(clock.WaitOuterSize(QSize(clock.Geo().outer().width(), outerHeight)));
}

// Dragged with Alt held, openbox's move of a window without a frame, in
// many steps; where it came to rest.
QPoint Drag(RunningClock& clock, const QPoint& by, int steps)
{
    const QPoint grip = clock.Geo().client.topLeft() + QPoint(60, 30);
    MouseTo(grip);
    Xdo({"keydown", "alt"});
    Xdo({"mousedown", "1"});
    for (int step = 1; step <= steps; ++step)
        MouseTo(grip + by * step / steps);
    Xdo({"mouseup", "1"});
    Xdo({"keyup", "alt"});
    return clock.WaitOuterStill().value_or(QPoint(-1, -1));
}

QByteArray Value(const QByteArray& ini, const QByteArray& key)
{
    const QRegularExpression re("(?:^|\\n)" + QRegularExpression::escape(QString::fromLatin1(key)) + "=([^\\r\\n]*)");
    return re.match(QString::fromLatin1(ini)).captured(1).toLatin1();
}

} // namespace

class TestE2EEndings : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { ::chmod(dir_.path().toLocal8Bit().constData(), 0755); }

    void choicesSurviveTheEnd_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::newRow("X server killed") << Ending::XServerKilled;
        QTest::newRow("SIGKILL") << Ending::Kill;
        QTest::newRow("SIGTERM") << Ending::Term;
        QTest::newRow("SIGHUP") << Ending::Hangup;
        QTest::newRow("session manager's log-out") << Ending::SessionLogout;
    }
    void choicesSurviveTheEnd()
    {
        QFETCH(Ending, ending);
        const QString folder = dir_.filePath(QTest::currentDataTag());
        QDir().mkpath(folder);
        QPoint place;
        QStringList restart; // the command the session manager would restore the clock with
        {
            XSession display;
            QVERIFY2(display.ok(), "no display of its own");
            const SessionFor session(ending);
            if (session.Unavailable())
                QSKIP(kNoManager);
            SessionManager* manager = session.manager();
            RunningClock clock(kFile, folder);
            if (manager)
                QVERIFY2(manager->Said("registered"), "the clock did not join the session");
            QVERIFY(!clock.Window().isEmpty());
            QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
            ChooseThirdZone(clock);
            SwitchTitleBar(clock, 70);
            place = Drag(clock, QPoint(240, 180), 12);
            QVERIFY2(place.x() > 250 && place.y() > 200, "the drag did not move the window");
            // Nothing runs at a SIGKILL: the place is there once the move
            // has come to rest.
            if (ending == Ending::Kill)
                QVERIFY(WaitUntil([&] { return Value(clock.Ini(), "Top") == QByteArray::number(place.y()); }));
            Send(ending, clock, display);
            if (manager) {
                manager->LogOut();
                QVERIFY2(manager->Said("saved"), "the clock did not save for the session manager");
                QVERIFY2(clock.WaitExit(), "the clock did not end cleanly when the session manager ended it");
                restart = manager->Restart();
                QCOMPARE(restart, QStringList({clock.Folder() + "/zorvane", "--settings", clock.IniPath()}));
            }
            QVERIFY(clock.WaitEnded());
        }
        const QByteArray after = ReadFileBytes(folder + "/zorvane.INI");
        QCOMPARE(after, ExpectedAfterClose(kFile, after)); // the table and the notes byte for byte
        QCOMPARE(Value(after, "Area"), QByteArray("2"));
        QCOMPARE(Value(after, "TitleBar"), QByteArray("0"));
        QCOMPARE(Value(after, "Top"), QByteArray::number(place.y()));
        QCOMPARE(Value(after, "Left"), QByteArray::number(place.x()));

        // The next start, on the test's own display, which lives on; after
        // a log-out, with the command the session manager would run.
        RunningClock again({}, folder, {}, restart.mid(1));
        QVERIFY(!again.Window().isEmpty());
        QVERIFY(again.WaitOuterSize(QSize(200, 70))); // no frame, as chosen
        QVERIFY(again.WaitOuterPlace(place));
        again.Signal(SIGTERM);
        QVERIFY(again.WaitExit());
        QCOMPARE(ReadFileBytes(folder + "/zorvane.INI"), after);
    }

    // An end the system asks for while the file cannot be written (a
    // read-only file, a folder in its place) ends the clock all the same: no
    // box waits for an answer nobody gives, one line on standard error says
    // why, the status is 1, and the file is as it was.
    void failingSaveStillEnds_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("folderInPlace");
        const std::pair<const char*, Ending> endings[] = {{"SIGTERM", Ending::Term},
                                                          {"SIGHUP", Ending::Hangup},
                                                          {"SIGINT", Ending::Interrupt},
                                                          {"X server killed", Ending::XServerKilled},
                                                          {"session manager's log-out", Ending::SessionLogout}};
        for (const auto& [name, ending] : endings) {
            QTest::addRow("read-only file, %s", name) << ending << false;
            QTest::addRow("folder in its place, %s", name) << ending << true;
        }
    }
    void failingSaveStillEnds()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, folderInPlace);
        QTemporaryDir row(dir_.filePath("failing-XXXXXX"));
        const QString folder = row.path();
        const QString own = folder + "/own.INI";
        if (folderInPlace) {
            QVERIFY(QDir().mkpath(own));
        } else {
            QVERIFY(WriteFileBytes(own, kFile));
            QCOMPARE(::chmod(own.toLocal8Bit().constData(), 0444), 0);
        }
        XSession display;
        QVERIFY2(display.ok(), "no display of its own");
        const SessionFor session(ending);
        if (session.Unavailable())
            QSKIP(kNoManager);
        SessionManager* manager = session.manager();
        RunningClock clock({}, folder, {}, {"--settings", own}, /*keepStderr=*/true);
        if (manager)
            QVERIFY2(manager->Said("registered"), "the clock did not join the session");
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        SwitchTitleBar(clock, 70); // its write fails, and shows nothing yet
        Send(ending, clock, display);
        if (manager) {
            manager->LogOut();
            QVERIFY2(manager->Said("saved"), "the clock did not answer the session manager");
        }
        QVERIFY2(clock.WaitEnded(), "the clock did not end");
        QCOMPARE(clock.ExitCode(), 1);
        const QString line = "zorvane: nach " + own + " kann nicht geschrieben werden\n";
        const QString err = clock.StandardError();
        QVERIFY2(err.count(line) == 1 && err.count("kann nicht") == 1, qPrintable(err));
        if (folderInPlace)
            QVERIFY(QDir(own).isEmpty());
        else
            QCOMPARE(ReadFileBytes(own), kFile);
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList({"own.INI", "own.INI.lock", "zorvane"}));
    }

    // A signal while the box of the user's failed close waits for an
    // answer (a log-out at that moment) ends the clock all the same, the
    // file as it was; a second signal changes nothing.
    void aSignalEndsTheBoxOfAFailedClose()
    {
        QTemporaryDir row(dir_.filePath("box-XXXXXX"));
        const QString own = row.filePath("own.INI");
        QVERIFY(WriteFileBytes(own, kFile));
        QCOMPARE(::chmod(own.toLocal8Bit().constData(), 0444), 0);
        RunningClock clock({}, row.path(), {}, {"--settings", own});
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        QVERIFY(ChooseFromMenu(clock, "x"));
        QVERIFY2(!clock.Dialog().isEmpty(), "no message that the file cannot be written");
        clock.Signal(SIGTERM);
        clock.Signal(SIGTERM);
        QVERIFY2(clock.WaitEnded(), "the box held the end up");
        QCOMPARE(ReadFileBytes(own), kFile);
    }

    // The file is written once a drag has come to rest, not for each of its
    // motion events, and each choice once.
    void aDragWritesOnce()
    {
        const QString folder = dir_.filePath("drag");
        QDir().mkpath(folder);
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\n", folder);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QVERIFY(clock.WaitOuterStill());
        WriteCounter writes(folder.toStdString(), "zorvane.INI");
        // Two new seconds on the face: the clock has run a whole second
        // past the window's last move, and any wait of its own to save a
        // move of the start-up is over.
        QVERIFY(clock.Ticks(2));
        QCOMPARE(writes.Count(), 0);
        const QPoint place = Drag(clock, QPoint(300, 200), 30);
        QVERIFY2(place.x() > 300, "the drag did not move the window");
        QVERIFY(WaitUntil([&] { return writes.Count() > 0; }));
        QVERIFY(clock.Ticks(2)); // a whole second on, as above: no second write is still to come
        QCOMPARE(writes.Count(), 1);
        QCOMPARE(Value(clock.Ini(), "Left"), QByteArray::number(place.x()));
        SwitchTitleBar(clock, 95);
        QVERIFY(WaitUntil([&] { return writes.Count() == 2; }));
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
        QCOMPARE(writes.Count(), 2); // the close found nothing left to change
    }

    // The folder and the file made read-only while the clock runs: a choice
    // that cannot be written shows nothing; the user's close shows it, once,
    // and the file is as it was.
    void failedWriteShownAtTheClose()
    {
        ZORVANE_REQUIRE(IsRoot() && OnPath("setpriv"), "needs root and setpriv: runs the program as nobody");
        const QString folder = dir_.filePath("read-only-later");
        QDir().mkpath(folder);
        QFile::copy(ZORVANE_BINARY, folder + "/zorvane");
        const QString ini = folder + "/zorvane.INI";
        QVERIFY(WriteFileBytes(ini, kFile));
        for (const QString& path : {folder, ini})
            QCOMPARE(::chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
        RunningClock clock({}, folder, kAsNobody);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        QCOMPARE(::chmod(ini.toLocal8Bit().constData(), 0444), 0);
        QCOMPARE(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
        SwitchTitleBar(clock, 70);
        ChooseThirdZone(clock);
        // A box asked for at the choice would reach the window manager
        // before the clock's next seconds, and the window manager answers
        // in turn: once it has made the clock active, such a box shows.
        QVERIFY(clock.Ticks(2));
        QVERIFY(WindowManagerActivates(clock.Window()));
        QVERIFY2(clock.FindDialog().isEmpty(), "a message box in the middle of work");
        QVERIFY(ChooseFromMenu(clock, "x"));
        QVERIFY2(clock.AnswerMessageBox(), "no message that the file cannot be written");
        QVERIFY(clock.WaitExit());
        QCOMPARE(ReadFileBytes(ini), kFile);
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EEndings, QApplication>(argc, argv);
}

#include "test_e2e_endings.moc"
