// The face a user chooses, through the real program under each common
// window manager: a size from the menu by keyboard, read back by OCR, and
// a size with the rows of more places, and a face without seconds that
// wakes once a minute.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include "tests/support/face_ocr.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

// The program's voluntary context switches, all its threads together: each
// is a wake-up from a wait.
qint64 WakeUps(qint64 pid)
{
    qint64 total = 0;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray& line : ReadFileBytes(tasks + "/" + task + "/status").split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

void OpenMenu(RunningClock& clock)
{
    const QPoint face = clock.Geo().client.center();
    Xdo({"mousemove", QString::number(face.x()), QString::number(face.y())});
    Xdo({"click", "3"});
}

} // namespace

class TestE2EFace : public QObject {
    Q_OBJECT
private slots:
    void sizeFromTheMenu_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::newRow("openbox") << "openbox";
        QTest::newRow("mutter") << "mutter";
    }
    // "&Size", then 200 % by the arrow keys: the clock doubles from its
    // corner and its digits still read as the time.
    void sizeFromTheMenu()
    {
        QFETCH(QString, wm);
        XSession session(wm.toStdString());
        QVERIFY2(session.ok(), "the window manager did not start");
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\n");
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QVERIFY(clock.WaitOuterPlace(QPoint(100, 100)));
        OpenMenu(clock);
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        Xdo({"key", "--delay", "150", "s", "Down", "Down", "Down", "Return"});
        QVERIFY(clock.WaitOuterSize(QSize(400, 140)));
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(100, 100));
        QVERIFY(clock.Ticks());
        const QString misread = MisreadOfTheTime(clock);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
        QVERIFY(WaitUntil([&] { return clock.Ini().contains("[Face]\nSize=200\nHours=24\nSeconds=1\nDate=0\n"); }));
    }

    // With places shown, 200 % doubles the rows too: the window keeps its
    // corner and is the doubled face's height and three doubled rows'.
    void sizeWithPlaces()
    {
        constexpr int kRowHeight = 18;
        XSession session("openbox");
        QVERIFY2(session.ok(), "the window manager did not start");
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\n[Timezone]\nArea=0\n"
                           "[TimeZoneTable]\nTotal=4\n0=+00 00 Reykjavik\n1=+09 00 Tokyo\n2=+05 50 India\n"
                           "3=-12 00 Baker\n[MorePlaces]\nTotal=3\n0=1\n1=2\n2=3\n");
        QVERIFY(clock.WaitOuterSize(QSize(200, 70 + 3 * kRowHeight)));
        QVERIFY(clock.WaitOuterPlace(QPoint(100, 100)));
        OpenMenu(clock);
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        Xdo({"key", "--delay", "150", "s", "Down", "Down", "Down", "Return"});
        QVERIFY(clock.WaitOuterSize(QSize(400, 140 + 3 * 2 * kRowHeight)));
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(100, 100));
    }

    // "&Seconds" off from the menu: the face shows hh:mm, and over two
    // minutes the program wakes for the minutes and hardly else, where
    // with seconds it wakes at least once a second.
    void withoutSecondsWakesEachMinute()
    {
        constexpr int kWatchMs = 121 * 1000; // at least two minutes begin in it
        constexpr qint64 kMostWakeUps = 8;   // two minutes, and room for the X server's odd event
        XSession session("openbox");
        QVERIFY2(session.ok(), "the window manager did not start");
        RunningClock clock("[Settings]\nTitleBar=0\n");
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QVERIFY(clock.Ticks());
        OpenMenu(clock);
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        // "&Size" comes first of the two "s" items; Escape closes its submenu.
        Xdo({"key", "--delay", "150", "s", "Escape", "Down", "Down", "Return"});
        QVERIFY(WaitUntil([&] { return clock.Ini().contains("Seconds=0"); }));
        QVERIFY(WaitUntil([&] { return MisreadOfTheTime(clock, "HH:mm").isEmpty(); }));

        const qint64 before = WakeUps(clock.Pid());
        QElapsedTimer watched;
        watched.start();
        QTest::qSleep(kWatchMs); // the count over a span of time is what is measured
        const qint64 wakeUps = WakeUps(clock.Pid()) - before;
        qInfo() << "wake-ups over" << watched.elapsed() / 1000 << "s:" << wakeUps;
        QVERIFY2(wakeUps <= kMostWakeUps, qPrintable(QString::number(wakeUps)));
        const QString misread = MisreadOfTheTime(clock, "HH:mm");
        QVERIFY2(misread.isEmpty(), qPrintable("the minute did not follow: " + misread));
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EFace, QApplication>(argc, argv);
}

#include "test_e2e_face.moc"
