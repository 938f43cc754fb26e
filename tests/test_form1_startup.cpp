// Start-up of the main window: the saved settings applied in their order,
// with sound results from files that ask for too much.
#include <QtTest>

#include <QAccessible>

#include "error_box.h"
#include "support/form_fixture.h"
#include "system_colors.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {
// Each entry is hours, then hundredths of an hour, then the name: India's +05 50 means five and a
// half hours, so savedSettingsApplied expects 22:45:07 to show as 04:15:07, past midnight.
const QByteArray kZones = "[TimeZoneTable]\nTotal=3\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n";
}

class TestForm1Startup : public QObject {
    Q_OBJECT
private slots:
    // No ini file is written before Open, so the values below are the built-in defaults; 12:34:56
    // is the time the fixture supplies when a test leaves fx.now alone.
    void defaultsWithoutFile()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        QVERIFY(fx.errors.empty());
        QCOMPARE(f.OuterGeometry().topLeft(), QPoint(20, 20));
        QVERIFY(f.HasTitleBar());
        QVERIFY(f.NoTitle1->isChecked());
        QVERIFY(!f.state().onTopFlag);
        // The flag in the state, the window hint and the menu check mark are separate things, so
        // each is checked here and in savedSettingsApplied; a change must keep the three in step.
        QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!f.OnTop1->isChecked());
        QVERIFY(f.Plain1->isChecked());
        QCOMPARE(f.Panel1->bevelWidth(), 1);
        QCOMPARE(f.Panel1->color(), 0xFFFF00);
        QCOMPARE(f.lblQTH->color(), 0xFFFF00);
        QCOMPARE(f.lblHour->textColor(), 0);
        QCOMPARE(f.lblQTH->text(), QString());
        QCOMPARE(Face(f), QString("12:34:56"));
        QCOMPARE(f.OuterGeometry().size(), QSize(200, 95));
        QCOMPARE(f.ListBox1->count(), 450);
        QCOMPARE(f.ListBox1->currentRow(), -1);
        QCOMPARE(fx.ReadIni(), QByteArray("<missing>")); // start-up writes nothing
    }

    void savedSettingsApplied()
    {
        FormFixture fx;
        fx.now = At(22, 45, 7);
        // Top and Text use the two hex forms: 0x40 is 64 and $FF00 is 0xFF00. Left=-30 is a valid
        // position and must be kept, not treated as an error.
        fx.WriteIni("[Settings]\nTop=0x40\nLeft=-30\nOnTop=1\nTitleBar=0\nAppearance=3\n"
                    "[Timezone]\nArea=0\n[Colors]\nBackground=255\nText=$FF00\n" + kZones);
        TForm1& f = fx.Open();
        // Height is 70 here and 95 in defaultsWithoutFile, since TitleBar=0 drops the 25 pixels of
        // the title bar.
        QCOMPARE(f.OuterGeometry(), QRect(-30, 64, 200, 70));
        QVERIFY(f.state().onTopFlag);
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.OnTop1->isChecked());
        QVERIFY(!f.HasTitleBar());
        QVERIFY(!f.NoTitle1->isChecked());
        QVERIFY(f.Raised1->isChecked());
        QVERIFY(!f.Plain1->isChecked());
        QCOMPARE(f.Panel1->color(), 255);
        QCOMPARE(f.lblSec->color(), 255);
        QCOMPARE(f.lblQTH->textColor(), 0xFF00);
        QCOMPARE(f.lblQTH->text(), QString("India"));
        QCOMPARE(Face(f), QString("04:15:07"));
        QCOMPARE(f.ListBox1->item(2)->text(), QString("Eucla"));
    }

    // Appearance 7 matches no menu entry. The number stays in the state, no entry is checked, and
    // the panel keeps bevel width 3, where the default look sets 1.
    void unknownLookKeepsDesignBevels()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nAppearance=7\n");
        TForm1& f = fx.Open();
        QCOMPARE(f.state().appearanceStyle, std::uint8_t{7});
        for (QAction* a : f.Appearance1->actions())
            QVERIFY(!a->isChecked());
        QCOMPARE(f.Panel1->innerBevel(), Bevel::Lowered);
        QCOMPARE(f.Panel1->outerBevel(), Bevel::Raised);
        QCOMPARE(f.Panel1->bevelWidth(), 3);
    }

    // More zones than the list holds: the error is shown, and the rest of
    // the settings still apply.
    void tooManyZonesStillStartsUp()
    {
        // Keys run from 0 to 450, one entry more than the 450 rows. Area=1 is an ordinary choice,
        // so its name and the one-hour shift from 12:34:56 to 13:34:56 must survive the error.
        FormFixture fx;
        QByteArray ini = "[Settings]\nTitleBar=0\nAppearance=4\n[Timezone]\nArea=1\n[TimeZoneTable]\nTotal=451\n";
        for (int i = 0; i < 451; ++i)
            ini += QByteArray::number(i) + "=+01 00 Zone" + QByteArray::number(i) + "\n";
        fx.WriteIni(ini);
        TForm1& f = fx.Open();
        QCOMPARE(fx.errors.size(), std::size_t{1});
        QCOMPARE(ErrorText(fx.errors[0]), QString("Der Index der Liste überschreitet das Maximum (450)"));
        QVERIFY(f.Lowered1->isChecked());
        // ReadSettings asks for TitleBar after the zones are loaded, so this fails if the error
        // ends the reading early.
        QVERIFY(!f.HasTitleBar());
        QCOMPARE(f.lblQTH->text(), QString("Zone1"));
        QCOMPARE(Face(f), QString("13:34:56"));
        QCOMPARE(f.ListBox1->item(449)->text(), QString("Zone449"));
    }

    void areaOutsideTable_data()
    {
        QTest::addColumn<QByteArray>("area");
        QTest::newRow("-1") << QByteArray("-1");
        QTest::newRow("451") << QByteArray("451");
        QTest::newRow("max") << QByteArray("2147483647");
        // 200 is a row of the list, but with three zones loaded nothing was put in it.
        QTest::newRow("past the loaded entries") << QByteArray("200");
    }
    void areaOutsideTable()
    {
        QFETCH(QByteArray, area);
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=" + area + "\n" + kZones);
        TForm1& f = fx.Open();
        QCOMPARE(f.lblQTH->text(), QString());
        QCOMPARE(Face(f), QString("12:34:56"));
        fx.Close();
        // The unusable number is written back as it was read, not reset to 0.
        QVERIFY(fx.ReadIni().contains("Area=" + area + "\n"));
    }

    void placeOnScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QPoint>("placed");
        const QPoint primary = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 20);
        // A 200 wide window at -150 ends at 50, so a strip stays visible and the position is kept.
        QTest::newRow("partly off the left edge") << -150 << 10 << QPoint(-150, 10);
        // Both coordinates are replaced when the window would be out of sight, not just the bad
        // one: Top=10 is usable in the row above, yet here it is given up too.
        QTest::newRow("far left") << -5000 << 10 << primary;
        QTest::newRow("far below") << 10 << 100000 << primary;
    }
    void placeOnScreen()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QPoint, placed);
        FormFixture fx;
        fx.WriteIni(QString("[Settings]\nLeft=%1\nTop=%2\n").arg(left).arg(top).toUtf8());
        QCOMPARE(fx.Open().OuterGeometry().topLeft(), placed);
    }

    void sizesFollowResolution_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("clock");
        QTest::addColumn<int>("withTitle");
        QTest::newRow("96") << 96.0 << QSize(200, 70) << 95;
        QTest::newRow("120") << 120.0 << QSize(250, 80) << 110;
        // Sizes come in two sets and are not scaled: 96.5 gives the same 250 by 80 as 120, so the
        // comparison with 96 must not round.
        QTest::newRow("96.5 is not 96") << 96.5 << QSize(250, 80) << 110;
    }
    void sizesFollowResolution()
    {
        QFETCH(double, dpi);
        QFETCH(QSize, clock);
        QFETCH(int, withTitle);
        FormFixture fx;
        fx.dpi = dpi;
        fx.WriteIni("[Settings]\nTitleBar=0\n");
        TForm1& f = fx.Open();
        QCOMPARE(f.size(), clock);
        // Double-clicking the hour toggles the title bar. The width must stay the same while, at
        // 96 dpi, the height goes from 70 to 95 and back.
        f.lblHourDblClick();
        QCOMPARE(f.OuterGeometry().size(), QSize(clock.width(), withTitle));
        f.lblHourDblClick();
        QCOMPARE(f.OuterGeometry().size(), clock);
    }

    void namesArePlainText()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+01 00 <b>Bold</b> & Co &&\n"
                    "1=+01 00 <img src=x>\x01\n");
        TForm1& f = fx.Open();
        QCOMPARE(f.lblQTH->text(), QString("<b>Bold</b> & Co &&"));
        // Spoken text treats & as a shortcut mark: a single one is dropped, which leaves two
        // blanks, and && becomes one &. The label's own text keeps the raw name.
        QCOMPARE(f.lblQTH->SpokenText(), QString("<b>Bold</b>  Co &"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(f.lblQTH);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QString("<b>Bold</b>  Co &"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.lblSec)->text(QAccessible::Name), f.lblSec->text());
        QCOMPARE(f.ListBox1->item(0)->text(), QString("<b>Bold</b> & Co &&"));
        QCOMPARE(f.ListBox1->item(1)->text(), QString("<img src=x>\x01"));
        QCOMPARE(f.SelPfx->textFormat(), Qt::PlainText);
    }

    void systemColorsResolveAtClose()
    {
        FormFixture fx;
        fx.WriteIni("[Colors]\nBackground=0x80000005\nText=-2147483640\n");
        fx.Open();
        const int window = ColorToRGB(static_cast<int>(0x80000005u));
        const int text = ColorToRGB(-2147483640);
        // An unresolved system colour is negative as an int. Without this check ColorToRGB could
        // hand both numbers back unchanged and the comparisons below would still pass.
        QVERIFY(window >= 0 && text >= 0);
        fx.Close();
        const QByteArray ini = fx.ReadIni();
        QVERIFY(ini.contains("Background=" + QByteArray::number(window) + "\n"));
        QVERIFY(ini.contains("Text=" + QByteArray::number(text) + "\n"));
    }
};

QTEST_MAIN(TestForm1Startup)
#include "test_form1_startup.moc"
