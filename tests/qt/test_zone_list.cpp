// The zone list's mouse: only the left button selects and chooses; a right
// press on a row leaves the selection where it was, so the keys go on from
// there.
#include <QSignalSpy>
#include <QtTest>

#include "ui/main/zone_list.h"

using zorvane::ZoneList;

class TestZoneList : public QObject {
    Q_OBJECT
private slots:
    void onlyTheLeftButtonSelects_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("afterDown"); // the row Down then chooses
        QTest::newRow("left press selects") << Qt::LeftButton << 4;
        QTest::newRow("right press does not") << Qt::RightButton << 2;
        QTest::newRow("middle press does not") << Qt::MiddleButton << 2;
    }
    void onlyTheLeftButtonSelects()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, afterDown);
        ZoneList list(nullptr);
        list.resize(185, 213);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentRow(1);
        QSignalSpy chosen(&list, &ZoneList::RowChosen);
        const QPoint row3 = list.visualItemRect(list.item(3)).center();
        QTest::mousePress(list.viewport(), button, {}, row3);
        QTest::mouseMove(list.viewport(), row3 + QPoint(0, 1));
        QTest::mouseRelease(list.viewport(), button, {}, row3);
        QCOMPARE(chosen.count(), button == Qt::LeftButton ? 1 : 0);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(chosen.last().first().toInt(), afterDown);
        QCOMPARE(list.currentRow(), afterDown);
    }
};

QTEST_MAIN(TestZoneList)
#include "test_zone_list.moc"
