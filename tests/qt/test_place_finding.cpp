// Finding a place in the Qt window: the filter line over the open list and
// the place dialog, by keys and mouse, and as a screen reader finds them.
#include <QAccessible>
#include <QtTest>

#include "zones/tzdata_places.h"

#include "tests/support/fake_zone_rules.h"
#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\nTotal=4\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n"
                          "3=+02 00\n";

std::vector<int> ShownRows(const Form1Widget& f)
{
    std::vector<int> shown;
    for (int i = 0; i < f.ListBox1->count(); ++i)
        if (!f.ListBox1->isRowHidden(i))
            shown.push_back(i);
    return shown;
}

std::vector<int> AllRows()
{
    std::vector<int> rows(450);
    for (int i = 0; i < 450; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    return rows;
}

Form1Widget& OpenShown(FormFixture& fx)
{
    fx.WriteIni(kZones);
    Form1Widget& f = fx.Open();
    f.show();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&f)); }();
    return f;
}

// The small database of the tests' data, and two of its zones.
void WithPlaces(FormFixture& fx)
{
    auto rules = std::make_shared<FakeZoneRules>();
    rules->zones["Asia/Kathmandu"] = {{0, 345}};
    rules->zones["Asia/Tokyo"] = {{0, 540}};
    fx.zoneRules = rules;
    fx.places = TzdataPlaces(ZORVANE_PLACES_DATA);
}

} // namespace

class TestPlaceFinding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("Zorvane"); }

    void filterNarrowsTheListAndEnterChooses()
    {
        FormFixture fx;
        Form1Widget& f = OpenShown(fx);
        QVERIFY(f.ZoneFilter1 == nullptr); // nothing is made before it is asked for
        f.Item(MenuItem::TimeZone1)->trigger();
        QVERIFY(f.ZoneFilter1->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.ZoneFilter1);
        QCOMPARE(f.ListBox1->count(), 450); // unused, the list is the table's
        QCOMPARE(ShownRows(f), AllRows());

        QTest::keyClicks(f.ZoneFilter1, "EU");
        QCOMPARE(ShownRows(f), (std::vector<int>{2, 450}));
        QCOMPARE(f.ListBox1->item(450)->text(), QString("New Place..."));
        QCOMPARE(f.ListBox1->currentRow(), 2);
        QTest::keyClick(f.ZoneFilter1, Qt::Key_Backspace);
        QCOMPARE(ShownRows(f), (std::vector<int>{1, 2, 450})); // "e": Newfoundland, Eucla
        QTest::keyClick(f.ZoneFilter1, Qt::Key_Down);
        QCOMPARE(f.ListBox1->currentRow(), 2);
        QCOMPARE(f.lblQTH->text(), QString("India")); // moving chooses nothing
        QTest::keyClick(f.ZoneFilter1, Qt::Key_Return);
        QCOMPARE(f.lblQTH->text(), QString("Eucla"));
        QCOMPARE(f.height(), 70);
        QVERIFY(f.ZoneFilter1->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.Panel1); // not the list out of sight
    }

    void escapeTakesBackTheTextThenCloses()
    {
        FormFixture fx;
        Form1Widget& f = OpenShown(fx);
        f.Item(MenuItem::TimeZone1)->trigger();
        QTest::keyClicks(f.ZoneFilter1, "zz");
        QCOMPARE(ShownRows(f), std::vector<int>{450});
        QTest::keyClick(f.ZoneFilter1, Qt::Key_Escape);
        QCOMPARE(f.ZoneFilter1->text(), QString());
        QCOMPARE(ShownRows(f), AllRows()); // "New Place..." hidden again
        QCOMPARE(f.height(), 325);
        QTest::keyClick(f.ZoneFilter1, Qt::Key_Escape);
        QCOMPARE(f.height(), 70);
        QVERIFY(f.ZoneFilter1->isHidden());
        QCOMPARE(fx.ReadIni(), kZones); // nothing chosen, nothing written
    }

    void aReaderFindsTheFilterAndOnlyTheRowsLeft()
    {
        FormFixture fx;
        Form1Widget& f = OpenShown(fx);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(frame->childCount(), 2); // the filter is not there while the list is closed
        f.Item(MenuItem::TimeZone1)->trigger();
        QAccessibleInterface* filter = QAccessible::queryAccessibleInterface(f.ZoneFilter1);
        QCOMPARE(filter->role(), QAccessible::EditableText);
        QCOMPARE(filter->text(QAccessible::Name), QString("Filter zones"));
        QVERIFY(frame->indexOfChild(filter) >= 0);
        QTest::keyClicks(f.ZoneFilter1, "eucla");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.ListBox1);
        QVERIFY(list->child(0)->state().invisible);
        QVERIFY(!list->child(2)->state().invisible);
        QCOMPARE(list->child(450)->text(QAccessible::Name), QString("New Place..."));
    }

    void placeDialogSearchesAndAddsByKeys()
    {
        FormFixture fx;
        WithPlaces(fx);
        Form1Widget& f = OpenShown(fx);
        QVERIFY(f.PlaceDialog1 == nullptr); // nothing is made before it is asked for
        f.Item(MenuItem::NewPlace1)->trigger();
        PlaceDialog* dialog = f.PlaceDialog1;
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("New Place"));
        QCOMPARE(dialog->places->count(), 2); // the zones the database has
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->search)->text(QAccessible::Name),
                 QString("Search places"));
        QTRY_COMPARE(QApplication::focusWidget(), dialog->search);

        QTest::keyClick(dialog->search, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        f.Item(MenuItem::NewPlace1)->trigger();
        QTest::keyClicks(dialog->search, "nepal");
        QCOMPARE(dialog->places->count(), 1);
        QCOMPARE(dialog->places->item(0)->text(), QString("Kathmandu, Nepal, UTC+05:45"));
        QTest::keyClick(dialog->search, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.lblQTH->text(), QString("Kathmandu"));
        QCOMPARE(f.ListBox1->item(4)->text(), QString("Kathmandu"));
        QVERIFY(fx.ReadIni().contains("Total=5\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n3=+02 00\n"
                                      "4=+05 75 Kathmandu\n[TimeZoneRules]\n4=Asia/Kathmandu\n"));
    }

    void aDoubleClickChoosesAPlace()
    {
        FormFixture fx;
        WithPlaces(fx);
        Form1Widget& f = OpenShown(fx);
        f.Item(MenuItem::NewPlace1)->trigger();
        QListWidget* places = f.PlaceDialog1->places;
        QVERIFY(QTest::qWaitForWindowExposed(f.PlaceDialog1));
        const QPoint second = places->visualItemRect(places->item(1)).center();
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(places->viewport(), Qt::LeftButton, {}, second);
        QTRY_VERIFY(!f.PlaceDialog1->isVisible());
        QCOMPARE(f.lblQTH->text(), QString("Tokyo"));
    }
};

QTEST_MAIN(TestPlaceFinding)
#include "test_place_finding.moc"
