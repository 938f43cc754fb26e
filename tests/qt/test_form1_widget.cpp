// The Qt main window as a view: what TForm1 tells it reaches the widgets,
// the panel paints each look, names stay plain text, and the timer runs.
#include <QAccessible>
#include <QtTest>

#include "ui/main/face_label.h"
#include "ui/main/reader_watch.h"
#include "ui/main/system_colors.h"

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\nTotal=3\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n";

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

} // namespace

class TestForm1Widget : public QObject {
    Q_OBJECT
private slots:
    void defaultsReachTheWidgets()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        QVERIFY(fx.errors.empty());
        QVERIFY2(f.HasTitleBar(), "a title bar without a settings file");
        QVERIFY(!(f.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(f.Item(MenuItem::NoTitle1)->isChecked());
        QVERIFY(!f.Item(MenuItem::OnTop1)->isChecked());
        QVERIFY(f.Item(MenuItem::Plain1)->isChecked());
        QCOMPARE(f.Panel1->bevelWidth(), 1);
        QCOMPARE(f.Panel1->color(), 0xFFFF00);
        QCOMPARE(f.lblQTH->color(), 0xFFFF00);
        QCOMPARE(f.lblHour->textColor(), 0);
        QCOMPARE(Face(f), QString("12:34:56"));
        QCOMPARE(f.OuterGeometry(), (WindowRect{20, 20, 200, 95}));
        QCOMPARE(f.ListBox1->count(), 450);
        QCOMPARE(f.ListBox1->currentRow(), -1);
        QCOMPARE(f.SelPfx->text(), QString(31, '?'));
        QCOMPARE(fx.ReadIni(), QByteArray("<missing>")); // start-up writes nothing
    }

    void savedSettingsReachTheWidgets()
    {
        FormFixture fx;
        fx.now = At(22, 45, 7);
        fx.dpi = 120;
        fx.WriteIni("[Settings]\nTop=64\nLeft=-30\nOnTop=1\nTitleBar=0\nAppearance=3\n"
                    "[Timezone]\nArea=0\n[Colors]\nBackground=255\nText=$FF00\n" +
                    kZones);
        Form1Widget& f = fx.Open();
        QCOMPARE(f.geometry(), QRect(-30, 64, 250, 80));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f.Item(MenuItem::OnTop1)->isChecked());
        QVERIFY(!f.Item(MenuItem::NoTitle1)->isChecked());
        QVERIFY(f.Item(MenuItem::Raised1)->isChecked());
        QVERIFY(!f.Item(MenuItem::Plain1)->isChecked());
        QCOMPARE(f.Panel1->color(), 255);
        QCOMPARE(f.lblSec->color(), 255);
        QCOMPARE(f.lblQTH->color(), 255);
        QCOMPARE(f.lblQTH->textColor(), 0xFF00);
        QCOMPARE(f.lblQTH->text(), QString("India"));
        QCOMPARE(Face(f), QString("04:15:07"));
        QCOMPARE(f.ListBox1->item(2)->text(), QString("Eucla"));
    }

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
        fx.WriteIni(
            QString("[Settings]\nTitleBar=0\nAppearance=%1\n[Colors]\nBackground=$0000FF\n").arg(appearance).toUtf8());
        Form1Widget& f = fx.Open();
        const QImage img = f.Panel1->grab().toImage();
        const int y = 8; // above the digits, below every ring
        const QList<Ring> edge = {Ring{Rgb(syscolor::BtnShadow), Rgb(syscolor::BtnHighlight)},
                                  Ring{Rgb(syscolor::DarkShadow3D), Rgb(syscolor::Light3D)}};
        const QList<Ring> rings = edge + Rings(Bevel(outer), width) + Rings(Bevel(inner), width) +
                                  QList<Ring>{{0xFFFF0000, 0xFFFF0000}};
        for (int i = 0; i < rings.size(); ++i) {
            QCOMPARE(img.pixel(i, y), rings[i].first);
            QCOMPARE(img.pixel(img.width() - 1 - i, y), rings[i].second);
        }
        // The top edge follows the left side's color.
        QCOMPARE(img.pixel(img.width() / 2, 3), rings[3].first);
        const int inset = BevelPanel::kClientEdge + (inner ? width : 0) + (outer ? width : 0);
        QCOMPARE(f.lblQTH->geometry(),
                 QRect(inset, f.Panel1->height() - inset - 13, f.Panel1->width() - 2 * inset, 13));
    }

    void namesArePlainText()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+01 00 <b>Bold</b> & Co &&\n"
                    "1=+01 00 <img src=x>\x01\n");
        Form1Widget& f = fx.Open();
        QCOMPARE(f.lblQTH->text(), QString("<b>Bold</b> & Co &&"));
        QCOMPARE(f.lblQTH->SpokenText(), QString("<b>Bold</b>  Co &"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(f.lblQTH);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QString("<b>Bold</b>  Co &"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.lblSec)->text(QAccessible::Name), f.lblSec->text());
        QCOMPARE(f.ListBox1->item(0)->text(), QString("<b>Bold</b> & Co &&"));
        QCOMPARE(f.ListBox1->item(1)->text(), QString("<img src=x>\x01"));
        QCOMPARE(f.SelPfx->textFormat(), Qt::PlainText);
    }

    // System colors are the desktop palette's RGB when the window closes.
    void systemColorsResolveAtClose()
    {
        FormFixture fx;
        fx.WriteIni("[Colors]\nBackground=0x80000005\nText=-2147483640\n");
        fx.Open();
        const int window = ColorToRGB(static_cast<int>(0x80000005u));
        const int text = ColorToRGB(-2147483640);
        QVERIFY2(window >= 0 && text >= 0, "system colors resolve to plain RGB");
        fx.Close();
        const QByteArray ini = fx.ReadIni();
        QVERIFY2(ini.contains("Background=" + QByteArray::number(window) + "\n"), ini.constData());
        QVERIFY2(ini.contains("Text=" + QByteArray::number(text) + "\n"), ini.constData());
    }

    void timerRunsFromStartUp()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        QVERIFY(f.Timer1->IsActive());
        fx.now = At(12, 35, 0, 995);
        QTRY_COMPARE_WITH_TIMEOUT(Face(f), QString("12:35:00"), 2000);
    }

    // A label keeps the texts it has shown, and starts over past as many as
    // a clock's label needs. Through more texts than that, shown again
    // after a new font, each looks and sizes as on a label new to it.
    void aLabelShowsEachTextAsANewLabelWould()
    {
        ReaderWatch readers;
        QWidget parent;
        FaceLabel label(&parent, readers);
        QStringList all;
        for (int i = 0; i < 70; ++i)
            all << QString::number(i * 37) + (i % 2 ? ":" : "");
        // Ten texts, the same again in a new font, all of them, then some
        // that were let go and some still kept.
        const QStringList texts = all.mid(0, 10) + all + all.mid(0, 5) + all.mid(60, 5);
        for (int i = 0; i < texts.size(); ++i) {
            if (i == 10)
                label.setFont(QFont(label.font().family(), 20));
            FaceLabel fresh(&parent, readers);
            fresh.setFont(label.font());
            label.SetText(texts[i].toStdString());
            fresh.SetText(texts[i].toStdString());
            QCOMPARE(label.text(), texts[i]);
            QCOMPARE(label.size(), fresh.size());
            QCOMPARE(label.grab().toImage(), fresh.grab().toImage());
        }
    }
};

QTEST_MAIN(TestForm1Widget)
#include "test_form1_widget.moc"
