// The clock face: the painted bevels of each look, and the tick's rule for
// what it redraws.
#include <QtTest>

#include <unistd.h>

#include "support/form_fixture.h"
#include "system_colors.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

using Ring = QPair<QRgb, QRgb>; // left side, right side

QRgb Rgb(int color)
{
    return ToQColor(color).rgb();
}

// The rings a bevel paints, outermost first.
QList<Ring> Rings(Bevel bevel, int width)
{
    const QRgb light = Rgb(syscolor::BtnHighlight);
    const QRgb shadow = Rgb(syscolor::BtnShadow);
    QList<Ring> rings;
    for (int i = 0; i < width && bevel != Bevel::None; ++i)
        rings << (bevel == Bevel::Raised ? Ring{light, shadow} : Ring{shadow, light});
    return rings;
}

long ResidentKiB()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

} // namespace

class TestForm1Face : public QObject {
    Q_OBJECT
private slots:
    void looks_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("width");
        QTest::newRow("plain") << 0 << int(Bevel::None) << int(Bevel::Raised) << 1;
        QTest::newRow("picture frame") << 1 << int(Bevel::Lowered) << int(Bevel::Raised) << 3;
        QTest::newRow("channel") << 2 << int(Bevel::Raised) << int(Bevel::Lowered) << 3;
        QTest::newRow("raised") << 3 << int(Bevel::Raised) << int(Bevel::Raised) << 3;
        QTest::newRow("lowered") << 4 << int(Bevel::Lowered) << int(Bevel::Lowered) << 3;
        QTest::newRow("design bevels") << 9 << int(Bevel::Lowered) << int(Bevel::Raised) << 3;
    }
    // Grabs the panel and reads each ring on the left and the right side,
    // then the fill, and where the location label sits.
    void looks()
    {
        QFETCH(int, appearance);
        QFETCH(int, inner);
        QFETCH(int, outer);
        QFETCH(int, width);
        FormFixture fx;
        fx.WriteIni(QString("[Settings]\nTitleBar=0\nAppearance=%1\n[Colors]\nBackground=$0000FF\n")
                        .arg(appearance).toUtf8());
        TForm1& f = fx.Open();
        const QImage img = f.Panel1->grab().toImage();
        const int y = 8; // above the digits, below every ring
        const QList<Ring> expected = {Ring{Rgb(syscolor::BtnShadow), Rgb(syscolor::BtnHighlight)},
                                      Ring{Rgb(syscolor::DarkShadow3D), Rgb(syscolor::Light3D)}};
        const QList<Ring> rings =
            expected + Rings(Bevel(outer), width) + Rings(Bevel(inner), width) + QList<Ring>{{0xFFFF0000, 0xFFFF0000}};
        for (int i = 0; i < rings.size(); ++i) {
            QCOMPARE(img.pixel(i, y), rings[i].first);
            QCOMPARE(img.pixel(img.width() - 1 - i, y), rings[i].second);
        }
        // The top edge follows the left side's color.
        QCOMPARE(img.pixel(img.width() / 2, 3), rings[3].first);
        const int inset = BevelPanel::kClientEdge + (inner ? width : 0) + (outer ? width : 0);
        QCOMPARE(f.lblQTH->geometry(), QRect(inset, f.Panel1->height() - inset - 13,
                                             f.Panel1->width() - 2 * inset, 13));
    }

    void lookAfterLookChecksOneItem()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        f.Lowered1->trigger();
        f.Plain1->trigger();
        QCOMPARE(f.state().appearanceStyle, std::uint8_t{0});
        QCOMPARE(f.Panel1->bevelWidth(), 1);
        int checked = 0;
        for (QAction* a : f.Appearance1->actions())
            checked += a->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(f.Plain1->isChecked());
    }

    void onlyChangedSecondsChange()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        f.lblSec->SetText("55");
        fx.now = At(12, 34, 56);
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("12:34:56"));
    }

    // A whole-hour zone keeps hour and minute until the UTC minute changes.
    void wholeHoursWaitForTheMinute()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=-12 00 West\n");
        fx.now = At(11, 5, 9);
        TForm1& f = fx.Open();
        QCOMPARE(Face(f), QString("23:05:09"));
        fx.now = At(12, 5, 10); // the system clock moved an hour ahead
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("23:05:10"));
        fx.now = At(12, 6, 0);
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("00:06:00"));
    }

    // The shown minute never equals the UTC minute: recomputed every tick.
    void fractionalZonesRecomputeEveryTick()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n");
        fx.now = At(22, 45, 9);
        TForm1& f = fx.Open();
        QCOMPARE(Face(f), QString("04:15:09"));
        fx.now = At(23, 45, 10);
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("05:15:10"));
    }

    // After a failed start-up the design texts stay until the first tick.
    void designTextsGiveWayOnFirstTick()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        f.lblHour->SetText("20:");
        f.lblMin->SetText("20:");
        fx.now = At(7, 20, 1);
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("20:20:01")); // minute 20 matches the design text
        fx.now = At(7, 21, 2);
        f.Timer1Timer();
        QCOMPARE(Face(f), QString("07:21:02"));
    }

    void tickFollowsTheWholeSecond_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("delay");
        QTest::newRow("on time") << SecondTimer::kLagMs << 1000;
        QTest::newRow("start of second") << 0 << 1000 + SecondTimer::kLagMs;
        QTest::newRow("late") << 300 << 700 + SecondTimer::kLagMs;
        QTest::newRow("end of second") << 999 << 1 + SecondTimer::kLagMs;
    }
    void tickFollowsTheWholeSecond()
    {
        QFETCH(int, ms);
        QFETCH(int, delay);
        QCOMPARE(SecondTimer::DelayAfter(At(1, 2, 3, ms)), delay);
    }

    // An hour of ticks, each timed as the second timer times it and landing
    // up to 15 ms late: every second shows exactly once, in order.
    void anHourOfTicks()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n");
        fx.now = At(23, 30, 0, 437);
        TForm1& f = fx.Open();
        f.show(); // painted every tick, as on a desktop
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QRandomGenerator jitter(42);
        const long rssBefore = ResidentKiB();
        long ms = ((23 * 60 + 30) * 60) * 1000L + 437;
        int expectedSecond = 0;
        for (int tick = 0; tick < 3600; ++tick) {
            ms += SecondTimer::DelayAfter(fx.now) + static_cast<int>(jitter.bounded(16));
            const long dayMs = ms % (24 * 3600 * 1000L);
            fx.now = At(static_cast<int>(dayMs / 3600000), static_cast<int>(dayMs / 60000 % 60),
                        static_cast<int>(dayMs / 1000 % 60), static_cast<int>(dayMs % 1000));
            f.Timer1Timer();
            QCoreApplication::processEvents();
            expectedSecond = (expectedSecond + 1) % 60;
            QCOMPARE(f.lblSec->text().toInt(), expectedSecond);
            QCOMPARE(fx.now.wMilliseconds < SecondTimer::kLagMs + 16, true);
        }
        QCOMPARE(Face(f), QString("06:00:00")); // 00:30 UTC the next day, +5:30
        qInfo("resident memory %ld KiB before, %ld KiB after an hour of ticks", rssBefore, ResidentKiB());
    }

    void timerRunsFromStartUp()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        QVERIFY(f.Timer1->IsActive());
        fx.now = At(12, 35, 0, 995);
        QTRY_COMPARE_WITH_TIMEOUT(Face(f), QString("12:35:00"), 2000);
    }
};

QTEST_MAIN(TestForm1Face)
#include "test_form1_face.moc"
