// The Qt window at the face's size and in its formats: what the scaled
// design says reaches the widgets, and the keys and the wheel step it.
#include <QtTest>

#include "ui/main/form1_accessible.h"

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kIndia = "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+05 50 India\n";

UtcTime OnDecember17(int hour, int minute, int second)
{
    UtcTime t = At(hour, minute, second);
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 17;
    return t;
}

QWheelEvent CtrlWheel(QWidget& over, int delta)
{
    return QWheelEvent(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
}

} // namespace

class TestFaceWidget : public QObject {
    Q_OBJECT
private slots:
    // The digits are drawn at the size's own font height, and the window,
    // bevels, name and list grow with them.
    void sizeScalesTheWidgets()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\nAppearance=1\n[Face]\nSize=200\n");
        Form1Widget& f = fx.Open();
        QCOMPARE(f.size(), QSize(400, 140));
        QCOMPARE(f.lblHour->font().pixelSize(), 54);
        QCOMPARE(f.lblSec->font().pixelSize(), 54);
        QVERIFY2(f.lblHour->height() > 2 * 27, "a label as high as its font");
        QCOMPARE(f.Panel1->bevelWidth(), 6);
        QCOMPARE(f.lblQTH->font().pixelSize(), 22);
        QCOMPARE(f.ListBox1->geometry(), QRect(16, 160, 370, 426));
        QCOMPARE(f.lblMin->x() - f.lblHour->x(), 80);
    }

    // Without seconds hh:mm stands in the middle of the design's face; at
    // 12 hours the hour keeps its right edge at the minute as it narrows.
    void formatsPlaceTheDigits()
    {
        FormFixture fx;
        fx.WriteIni(kIndia + "[Settings]\nTitleBar=0\n");
        Form1Widget& f = fx.Open();
        const int middle = (f.lblHour->x() + f.lblSec->x() + f.lblSec->width()) / 2;
        f.logic().Seconds1Click();
        QVERIFY(!f.lblSec->isVisibleTo(&f));
        QVERIFY(qAbs((f.lblHour->x() + f.lblMin->x() + f.lblMin->width()) / 2 - middle) <= 3);
        QCOMPARE(Face(f), QString("18:04") + f.lblSec->text());

        f.logic().Seconds1Click();
        f.logic().TwelveHour1Click();
        QVERIFY(f.lblSec->isVisibleTo(&f));
        QCOMPARE(Face(f), QString("6:04:56 PM"));
        QCOMPARE(f.lblHour->x() + f.lblHour->width(), f.lblMin->x());
        fx.now = At(6, 0, 0); // 11:50 AM: a wider hour
        f.logic().Timer1Timer();
        QCOMPARE(f.lblHour->text(), QString("11:"));
        QCOMPARE(f.lblHour->x() + f.lblHour->width(), f.lblMin->x());
    }

    void ctrlWheelAndKeysStepTheSize()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\n");
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWheelEvent up = CtrlWheel(*f.lblHour, 120);
        QApplication::sendEvent(f.lblHour, &up);
        QCOMPARE(f.size(), QSize(250, 88));
        QWheelEvent plain(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.lblHour, &plain);
        QCOMPARE(f.size(), QSize(250, 88)); // the wheel alone does nothing

        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.size(), QSize(200, 70));
        QTest::keyClick(&f, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(f.size(), QSize(250, 88));
    }

    // A screen reader hears the face as it is shown, the date in words.
    void readerHearsTheDateInWords()
    {
        FormFixture fx;
        fx.WriteIni(kIndia + "[Face]\nHours=12\nDate=1\n");
        fx.now = OnDecember17(18, 35, 9); // 00:05 on the 18th in India
        Form1Widget& f = fx.Open();
        QCOMPARE(f.lblQTH->text().section(", ", 0, 0), QString("India"));
        QCOMPARE(FaceName(f),
                 QString("12:05:09 AM, India, ") + QLocale().dayName(5) + " 18 " + QLocale().monthName(12));
    }
};

QTEST_MAIN(TestFaceWidget)
#include "test_face_widget.moc"
