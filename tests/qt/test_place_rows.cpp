// The rows of more places in the Qt window: where they lie, what a screen
// reader finds, their submenu, and the double-click that swaps a place.
#include <QAccessible>
#include <QAction>
#include <QtTest>

#include "ui/main/system_colors.h"

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kIni = "[Settings]\nTitleBar=0\n[Timezone]\nArea=0\n"
                        "[TimeZoneTable]\nTotal=4\n0=+00 00 Reykjavik\n1=+09 00 Tokyo\n2=+05 50 India\n3=-12 00 Baker\n"
                        "[MorePlaces]\nTotal=3\n0=1\n1=2\n2=3\n";
constexpr int kRowHeight = 18;

QStringList RemoveItems(const Form1Widget& f)
{
    QStringList captions;
    for (const QAction* item : f.RemovePlaceItems())
        captions << item->text();
    return captions;
}

} // namespace

class TestPlaceRows : public QObject {
    Q_OBJECT
private slots:
    // The panel keeps the clock's height and the rows lie beneath it, each
    // the window's width, in the order added.
    void rowsBeneathThePanel()
    {
        FormFixture fx;
        fx.now = At(19, 5, 0);
        fx.WriteIni(kIni + "[Colors]\nBackground=$0000FF\n"); // the plain look: one raised ring
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.size(), QSize(200, 70 + 3 * kRowHeight));
        QCOMPARE(f.Panel1->geometry(), QRect(0, 0, 200, 70));
        PlaceRows* rows = f.Places();
        QCOMPARE(rows->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows->Row(i)->mapTo(&f, QPoint(0, 0)), QPoint(0, 70 + i * kRowHeight));
        QCOMPARE(rows->Row(0)->width(), 200);
        QCOMPARE(QString::fromStdString(rows->Row(2)->texts().time), QString("07:05"));
        // The panel's plain look, one raised ring, and its color.
        const QImage row = rows->Row(1)->grab().toImage();
        QCOMPARE(QColor(row.pixel(0, 5)), ToQColor(syscolor::BtnHighlight));
        QCOMPARE(QColor(row.pixel(row.width() - 1, 5)), ToQColor(syscolor::BtnShadow));
        QCOMPARE(QColor(row.pixel(1, 5)), QColor(255, 0, 0));
    }

    // At twice the size every row is twice as high, its font and bevels
    // twice the design's, and at 12 hours it reads as the face does.
    void rowsAtTwiceTheSize()
    {
        FormFixture fx;
        fx.now = At(19, 5, 0);
        fx.WriteIni(kIni + "[Colors]\nBackground=$0000FF\n[Face]\nSize=200\nHours=12\n");
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        constexpr int kTwiceRow = 2 * kRowHeight;
        QCOMPARE(f.size(), QSize(400, 140 + 3 * kTwiceRow));
        QCOMPARE(f.Panel1->geometry(), QRect(0, 0, 400, 140));
        PlaceRows* rows = f.Places();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows->Row(i)->geometry().size(), QSize(400, kTwiceRow));
            QCOMPARE(rows->Row(i)->mapTo(&f, QPoint(0, 0)), QPoint(0, 140 + i * kTwiceRow));
            QCOMPARE(rows->Row(i)->font().pixelSize(), 22);
        }
        QCOMPARE(QString::fromStdString(rows->Row(2)->texts().time), QString("7:05 AM"));
        QCOMPARE(rows->Row(0)->accessibleName(), QString("Tokyo, 4:05 AM, +1 day"));
        const QImage row = rows->Row(1)->grab().toImage();
        for (const int x : {0, 1})
            QCOMPARE(QColor(row.pixel(x, 9)), ToQColor(syscolor::BtnHighlight));
        QCOMPARE(QColor(row.pixel(row.width() - 2, 9)), ToQColor(syscolor::BtnShadow));
        QCOMPARE(QColor(row.pixel(2, 9)), QColor(255, 0, 0));
    }

    void screenReaderReadsEachRow()
    {
        FormFixture fx;
        fx.now = At(19, 5, 0);
        fx.WriteIni(kIni);
        Form1Widget& f = fx.Open();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(frame->childCount(), 3); // the panel, the list and the rows
        QAccessibleInterface* rows = frame->child(2);
        QCOMPARE(rows->childCount(), 3);
        QCOMPARE(rows->child(0)->role(), QAccessible::StaticText);
        QCOMPARE(rows->child(0)->text(QAccessible::Name), QString("Tokyo, 04:05, +1 day"));
        QCOMPARE(rows->child(1)->text(QAccessible::Name), QString("India, 00:35, +1 day"));
        QCOMPARE(rows->child(2)->text(QAccessible::Name), QString("Baker, 07:05"));
    }

    // The remove items follow "&Add...", which greys with the eighth place;
    // an item that removes its own row leaves a sound menu.
    void submenu()
    {
        FormFixture fx;
        fx.WriteIni(kIni);
        Form1Widget& f = fx.Open();
        QCOMPARE(RemoveItems(f), (QStringList{"Remove Tokyo", "Remove India", "Remove Baker"}));
        QVERIFY(f.Item(MenuItem::AddPlace1)->isEnabled());
        f.RemovePlaceItems()[1]->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(RemoveItems(f), (QStringList{"Remove Tokyo", "Remove Baker"}));
        QCOMPARE(f.Places()->count(), 2);
        QCOMPARE(f.size(), QSize(200, 70 + 2 * kRowHeight));
        QVERIFY(fx.ReadIni().contains("[MorePlaces]\nTotal=2\n0=1\n1=3\n"));
    }

    void doubleClickSwaps()
    {
        FormFixture fx;
        fx.WriteIni(kIni);
        Form1Widget& f = fx.Open();
        QTest::mouseDClick(f.Places()->Row(0), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.lblQTH->text(), QString("Tokyo"));
        QCOMPARE(QString::fromStdString(f.Places()->Row(0)->texts().name), QString("Reykjavik"));
        QVERIFY(!f.HasTitleBar()); // the row is no handle for the title bar
        QVERIFY(fx.ReadIni().contains("Area=1\n"));
    }

    // No places: no rows, and the panel fills the window as ever.
    void noPlacesNoRows()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\n");
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Panel1->geometry(), QRect(0, 0, 200, 70));
        QCOMPARE(f.Places()->height(), 0);
        QVERIFY(RemoveItems(f).isEmpty());
    }
};

QTEST_MAIN(TestPlaceRows)
#include "test_place_rows.moc"
