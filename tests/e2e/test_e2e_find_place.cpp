// Finding a place in the real program under openbox: a typed filter over
// the zone list chosen by Enter, and a place of the system's tz database
// added by keyboard, shown on the face and kept in the file.
#include <QApplication>
#include <QtTest>

#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\nTotal=3\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n"
                          "; my own notes\n";

// Right-click on the face, then a menu item by its key.
bool MenuKey(RunningClock& clock, const QString& key)
{
    const QPoint face = clock.Geo().client.center();
    Xdo({"mousemove", QString::number(face.x()), QString::number(face.y())});
    Xdo({"click", "3"});
    if (!clock.WaitMenu())
        return false;
    Xdo({"key", key});
    return true;
}

bool WaitFileHolds(RunningClock& clock, const QByteArray& part)
{
    return WaitUntil([&] { return clock.Ini().contains(part); });
}

} // namespace

class TestE2EFindPlace : public QObject {
    Q_OBJECT
private slots:
    void typedFilterChoosesByEnter()
    {
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QVERIFY2(MenuKey(clock, "z"), "the menu did not open");
        QVERIFY(clock.WaitClientHeight(325));
        Xdo({"type", "--delay", "40", "eucl"});
        Xdo({"key", "Return"});
        QVERIFY(clock.WaitClientHeight(70));
        QVERIFY2(WaitFileHolds(clock, "[Timezone]\nArea=2\n"), clock.Ini().constData());
        QVERIFY(clock.Ini().contains("\n" + kZones)); // the table as it was
    }

    // Nepal's +5:45 on the face looks, hour and minute, like a fixed +05 75
    // entry's, and the file holds the entry as a hand-written one.
    void addsKathmanduByKeyboard()
    {
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\n" + kZones);
        RunningClock fixed("[Settings]\nTop=400\nLeft=100\nTitleBar=0\n"
                           "[TimeZoneTable]\nTotal=1\n0=+05 75 Kathmandu\n");
        for (RunningClock* c : {&clock, &fixed}) {
            QVERIFY(!c->Window().isEmpty());
            QVERIFY(c->WaitOuterSize(QSize(200, 70)));
        }
        QVERIFY2(MenuKey(clock, "n"), "the menu did not open");
        QVERIFY2(!clock.Dialog().isEmpty(), "no place dialog");
        Xdo({"type", "--delay", "40", "kathmandu"});
        Xdo({"key", "Return"});
        QVERIFY(WaitUntil([&] { return clock.FindDialog().isEmpty(); }));
        QVERIFY2(WaitFileHolds(clock, "[TimeZoneRules]\n3=Asia/Kathmandu\n"), clock.Ini().constData());
        QVERIFY2(clock.Ini().contains("\n[TimeZoneTable]\nTotal=4\n0=+05 50 India\n1=-03 50 Newfoundland\n"
                                      "2=+09 75 Eucla\n; my own notes\n3=+05 75 Kathmandu\n[TimeZoneRules]\n"),
                 clock.Ini().constData());
        QVERIFY(WaitFileHolds(clock, "[Timezone]\nArea=3\n"));

        QVERIFY(clock.Ticks());
        QVERIFY(fixed.Ticks());
        const QRect face(0, 0, 200, 70); // the digits and the name beneath them
        const bool same = WaitUntil([&] { return clock.Shot().copy(face) == fixed.Shot().copy(face); });
        QVERIFY2(same, "the face does not show Kathmandu's time and name");
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EFindPlace, QApplication>(argc, argv);
}

#include "test_e2e_find_place.moc"
