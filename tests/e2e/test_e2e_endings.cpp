// Nothing a user chose is lost, however the clock ends: the real program on
// an X display of its own with openbox, a zone chosen, the title bar
// switched off and the window dragged, then the end; the next start shows
// that zone, that place and that frame, and the zone table is as it was.
// A drag writes the file once; a write that fails while the clock runs is
// shown only at the close.
#include <QtTest>

#include <QApplication>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/close_oracle.h"
#include "tests/support/write_counter.h"
#include "tests/support/desktop.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kFile = "; my clock\r\n[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\n"
                         "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                         "2=+09 75 Eucla\r\n; my own notes\r\n";
const QStringList kAsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};

enum class Ending { XServerKilled, Kill, Term, Hangup, SessionLogout };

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
    QByteArray Address() const { return address_; }
    void LogOut() { process_.write("logout\n"); }
    // Waits for a word the manager prints: "registered", "saved", "gone".
    bool Said(const QByteArray& word)
    {
        while (WaitLine())
            if (process_.readLine().trimmed() == word)
                return true;
        return false;
    }

private:
    bool WaitLine()
    {
        return WaitUntil([&] { return process_.canReadLine(); });
    }
    QProcess process_;
    QByteArray address_;
};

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
        {
            XSession display;
            QVERIFY2(display.ok(), "no display of its own");
            std::unique_ptr<SessionManager> manager;
            std::optional<QByteArray> sessionManager;
            if (ending == Ending::SessionLogout) {
                manager = std::make_unique<SessionManager>();
                if (manager->Address().isEmpty())
                    QSKIP("no session manager: the X session libraries (libsm-dev, libice-dev) were not found");
                sessionManager = manager->Address();
            }
            const EnvOverride session("SESSION_MANAGER", sessionManager);
            RunningClock clock(kFile, folder);
            if (manager)
                QVERIFY2(manager->Said("registered"), "the clock did not join the session");
            QVERIFY(!clock.Window().isEmpty());
            QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
            ChooseThirdZone(clock);
            SwitchTitleBar(clock, 70);
            place = Drag(clock, QPoint(240, 180), 12);
            QVERIFY2(place.x() > 250 && place.y() > 200, "the drag did not move the window");
            switch (ending) {
            case Ending::XServerKilled:
                display.KillServer();
                break;
            case Ending::Kill:
                // Nothing runs at a SIGKILL: the place is there once the
                // move has come to rest.
                QVERIFY(WaitUntil([&] { return Value(clock.Ini(), "Top") == QByteArray::number(place.y()); }));
                clock.Signal(SIGKILL);
                break;
            case Ending::Term:
                clock.Signal(SIGTERM);
                break;
            case Ending::Hangup:
                clock.Signal(SIGHUP);
                break;
            case Ending::SessionLogout:
                manager->LogOut();
                QVERIFY2(manager->Said("saved"), "the clock did not save for the session manager");
                QVERIFY2(clock.WaitExit(), "the clock did not end cleanly when the session manager ended it");
                break;
            }
            QVERIFY(clock.WaitEnded());
        }
        const QByteArray after = ReadFileBytes(folder + "/zorvane.INI");
        QCOMPARE(after, ExpectedAfterClose(kFile, after)); // the table and the notes byte for byte
        QCOMPARE(Value(after, "Area"), QByteArray("2"));
        QCOMPARE(Value(after, "TitleBar"), QByteArray("0"));
        QCOMPARE(Value(after, "Top"), QByteArray::number(place.y()));
        QCOMPARE(Value(after, "Left"), QByteArray::number(place.x()));

        // The next start, on the test's own display, which lives on.
        RunningClock again({}, folder);
        QVERIFY(!again.Window().isEmpty());
        QVERIFY(again.WaitOuterSize(QSize(200, 70))); // no frame, as chosen
        QVERIFY(again.WaitOuterPlace(place));
        again.Signal(SIGTERM);
        QVERIFY(again.WaitExit());
        QCOMPARE(ReadFileBytes(folder + "/zorvane.INI"), after);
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
    // that cannot be written shows nothing; the close shows it, once, and
    // the file is as it was.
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
        clock.Signal(SIGTERM);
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
