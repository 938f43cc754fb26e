// The real program on a real X display with a window manager, used as a
// person would: where the window lands, how it stacks, what it shows, the
// menu, the zone list, the double-click, and the close from the frame.
#include <QApplication>
#include <QtTest>

#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                          "2=+09 75 Eucla\r\n; my own notes\r\n";

} // namespace

class TestE2E : public QObject {
    Q_OBJECT
private slots:
    void opensWhereSavedAndTicks()
    {
        RunningClock clock("[Settings]\r\nTop=150\r\nLeft=120\r\nOnTop=1\r\nTitleBar=1\r\nAppearance=1\r\n"
                           "[Colors]\r\nBackground=$00FF00\r\n" +
                           kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const Geometry g = clock.Geo();
        QCOMPARE(g.outer().topLeft(), QPoint(120, 150));
        QVERIFY(g.frame.top() > 0); // a real title bar
        QVERIFY(clock.OnTop());

        const QImage first = clock.Shot();
        QCOMPARE(QColor(first.pixel(10, 8)), QColor(0, 255, 0)); // the saved background
        const QRect digits(40, 14, 120, 32);
        QImage later;
        const bool changed = WaitUntil([&] {
            later = clock.Shot();
            return !later.isNull() && later.copy(digits) != first.copy(digits);
        });
        QVERIFY2(changed, "the seconds did not change");
    }

    void withoutTitleBarAndNormalStacking()
    {
        RunningClock clock("[Settings]\nTop=30\nLeft=40\nOnTop=0\nTitleBar=0\n");
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(40, 30));
        QCOMPARE(clock.Geo().frame, QMargins());
        QVERIFY(!clock.OnTop());
    }

    // Menu by mouse and keys, the zone list, the double-click and the close
    // from the window manager; the file then holds the choices and the zone
    // table exactly as it was.
    void usedLikeAPerson()
    {
        RunningClock clock("[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const QPoint face = clock.Geo().client.center();
        auto moveTo = [](const QPoint& p) { Xdo({"mousemove", QString::number(p.x()), QString::number(p.y())}); };

        // Right-click, then "Time Zone" by its key: the list opens.
        moveTo(face);
        Xdo({"click", "3"});
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        Xdo({"key", "z"});
        QVERIFY(clock.WaitClientHeight(325));

        // Click the third row (rows are 13 pixels high, the list at y 80).
        const Geometry open = clock.Geo();
        moveTo(open.client.topLeft() + QPoint(60, 80 + 2 + 2 * 13 + 6));
        Xdo({"click", "1"});
        QVERIFY(clock.WaitClientHeight(70));

        // "Always on Top" from the menu with the mouse: the menu opens
        // centered on the pointer, its first item just below it.
        moveTo(clock.Geo().client.center());
        Xdo({"click", "3"});
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        moveTo(clock.Geo().client.center() + QPoint(0, 10));
        Xdo({"click", "1"});
        QVERIFY(WaitUntil([&] { return clock.OnTop(); }));
        // Re-created at the same outer place and size.
        QVERIFY(clock.WaitOuterSize(QSize(202, 91))); // the clock-only client area plus the frame
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(100, 100));

        // Double-click the digits: the title bar goes, the outer top-left stays.
        const QPoint outerTopLeft = clock.Geo().outer().topLeft();
        moveTo(clock.Geo().client.topLeft() + QPoint(60, 30));
        Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
        QVERIFY(clock.WaitOuterSize(QSize(202, 70))); // the outer width is kept
        QCOMPARE(clock.Geo().outer().topLeft(), outerTopLeft);

        // Close from the window manager.
        Xdo({"windowactivate", "--sync", clock.Window()});
        Xdo({"key", "alt+F4"}); // openbox's close, through the keyboard as a person does it
        QVERIFY(clock.WaitExit());
        const QByteArray ini = clock.Ini();
        const QByteArray expected = "[Settings]\r\nTop=" + QByteArray::number(outerTopLeft.y()) +
                                    "\r\nLeft=" + QByteArray::number(outerTopLeft.x()) +
                                    "\r\nTitleBar=0\r\nOnTop=1\r\nAppearance=0\r\n" + kZones +
                                    "[Timezone]\r\nArea=2\r\n[Colors]\r\nBackground=16776960\r\nText=0\r\n";
        QCOMPARE(ini, expected);
    }

    // An entry with a time-zone rule shows the time its rule gives, not its
    // own fixed offset: Nepal's rule (+5:45 all year) on an entry of +00 00
    // looks, hour and minute, like a fixed +05 75 and unlike a fixed +00 00.
    void ruledEntryShowsItsRulesTime()
    {
        auto ini = [](int top, const QByteArray& entry, const QByteArray& rule) {
            return "[Settings]\r\nTop=" + QByteArray::number(top) +
                   "\r\nLeft=100\r\nTitleBar=0\r\n"
                   "[TimeZoneTable]\r\nTotal=1\r\n0=" +
                   entry + " Nepal\r\n" + (rule.isEmpty() ? QByteArray() : "[TimeZoneRules]\r\n0=" + rule + "\r\n");
        };
        RunningClock ruled(ini(100, "+00 00", "Asia/Kathmandu"));
        RunningClock fixed(ini(300, "+05 75", {}));
        RunningClock utc(ini(500, "+00 00", {}));
        for (RunningClock* c : {&ruled, &fixed, &utc}) {
            QVERIFY(!c->Window().isEmpty());
            QVERIFY(c->WaitOuterSize(QSize(200, 70)));
            QVERIFY(c->Ticks());
        }
        const QRect hourAndMinute(40, 14, 80, 32);
        // A new minute may fall between two shots.
        const bool same = WaitUntil(
            [&] { return ruled.Shot().copy(hourAndMinute) == fixed.Shot().copy(hourAndMinute); });
        QVERIFY2(same, "the ruled entry does not show +5:45");
        QVERIFY(ruled.Shot().copy(hourAndMinute) != utc.Shot().copy(hourAndMinute));
    }

    // "zorvane --zones" of the real binary: no display, the file it read,
    // and each entry as the clock reads it.
    void zonesListing()
    {
        QTemporaryDir folder;
        const QString exe = folder.path() + "/zorvane", iniPath = folder.path() + "/zorvane.INI";
        QVERIFY(QFile::copy(ZORVANE_BINARY, exe));
        WriteFileBytes(iniPath, "[TimeZoneTable]\nTotal=2\n0=+05 75 Nepal\n1=+01 00 Berlin\n"
                                "[TimeZoneRules]\n0=Asia/Kathmandu\n1=Europe/Berln\n");
        QProcess zones;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        zones.setProcessEnvironment(env);
        zones.start(exe, {"--zones"});
        QVERIFY(zones.waitForFinished(Ms(kDeadline)));
        QCOMPARE(zones.exitCode(), 0);
        const QString out = QString::fromUtf8(zones.readAllStandardOutput());
        QVERIFY2(out.startsWith("Settings file: " + iniPath + "\n"), qPrintable(out));
        QVERIFY2(out.contains("\n    0  Nepal   +05:45  Asia/Kathmandu  +05:45  none known\n"), qPrintable(out));
        QVERIFY2(out.contains("\n    1  Berlin  +01:00  Europe/Berln    +01:00  unknown zone\n"), qPrintable(out));
    }

    // A clock that stays on top does not cover its own About window.
    void dialogsStayAboveAnOnTopClock()
    {
        RunningClock clock("[Settings]\nTop=300\nLeft=400\nOnTop=1\nTitleBar=1\n");
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const QPoint face = clock.Geo().client.center();
        Xdo({"mousemove", QString::number(face.x()), QString::number(face.y())});
        Xdo({"click", "3"});
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        Xdo({"key", "i"});
        const QString about = clock.Dialog();
        QVERIFY(!about.isEmpty());
        const QString main = clock.Window();
        const QStringList stacking =
            Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1).split(',', Qt::SkipEmptyParts);
        auto position = [&](const QString& id) {
            for (int i = 0; i < stacking.size(); ++i)
                if (stacking[i].trimmed().toULongLong(nullptr, 16) == id.toULongLong())
                    return i;
            return -1;
        };
        QVERIFY(position(main) >= 0);
        QVERIFY2(position(about) > position(main), "the About window lies under the clock");
        Xdo({"key", "Escape"});
        QVERIFY(WaitUntil([&] { return clock.FindDialog().isEmpty(); }));
        QVERIFY(clock.OnTop()); // and the clock keeps its place on top
    }

    // Told to end by the system, the clock saves as at a close.
    void savesWhenTerminated_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void savesWhenTerminated()
    {
        QFETCH(int, sig);
        RunningClock clock("[Settings]\nTop=60\nLeft=70\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        Xdo({"mousemove", QString::number(clock.Geo().client.x() + 60), QString::number(clock.Geo().client.y() + 30)});
        Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        clock.Signal(sig);
        QVERIFY(clock.WaitExit());
        QCOMPARE(clock.Ini(), "[Settings]\nTop=60\nLeft=70\nOnTop=0\nTitleBar=0\nAppearance=0\n" + kZones +
                                  "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n");
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2E, QApplication>(argc, argv);
}

#include "test_e2e.moc"
