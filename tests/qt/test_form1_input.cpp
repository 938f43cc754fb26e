// Using the Qt window: mouse and keys on the face and the list, the real
// color dialog, the About window and the close.
#include <QColorDialog>
#include <QMessageBox>
#include <QtTest>
#include <sys/stat.h>

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// Four zones at indexes 0 to 3, the numbers that state().area and the saved Area hold; the last
// has an offset but no name.
const QByteArray kZones = "[TimeZoneTable]\nTotal=4\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n"
                          "3=+02 00\n";

// Answers the next modal dialog once it is open.
void WhenDialogOpens(const std::function<void(QWidget*)>& answer)
{
    // Call this before the command that opens the dialog: that command blocks, and the queued
    // timer runs in the dialog's own event loop. The lambda holds a copy of the answer because
    // this function has returned by then. One call answers one dialog.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        answer(QApplication::activeModalWidget());
    });
}

} // namespace

// Each test opens its own FormFixture and settings; only home_ is shared, set up by initTestCase
// and checked by cleanupTestCase after the last test.
class TestForm1Input : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Zorvane");
        // The color dialog must leave no file of its own in the user's home.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toLocal8Bit());
    }

    void cleanupTestCase()
    {
        // Hidden is needed to see .config, whose name starts with a dot. Directories are listed
        // too, so even an empty one left behind fails the run.
        QDirIterator it(home_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList left;
        while (it.hasNext())
            left << it.next();
        QCOMPARE(left, QStringList());
    }

    void mouseAndKeysChoose()
    {
        FormFixture fx;
        // Without a title bar the window's size is the clock's, 200 by 70, which is compared after
        // the choice below.
        fx.WriteIni("[Settings]\nTitleBar=0\n" + kZones);
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Panel1);
        QTest::keyClick(&f, Qt::Key_Down); // the panel takes no keys
        QCOMPARE(f.state().area, 0);

        f.logic().TimeZone1Click();
        const QRect row1 = f.ListBox1->visualItemRect(f.ListBox1->item(1));
        // An item view takes mouse events on its viewport, and visualItemRect gives its
        // coordinates there.
        QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, row1.center());
        QCOMPARE(f.state().area, 1);
        // Choosing a row also closes the list: the window is back to the clock's size.
        QCOMPARE(f.size(), QSize(200, 70));
        QCOMPARE(QApplication::focusWidget(), f.ListBox1);

        // The list keeps the focus while hidden: arrows choose at once.
        QTest::keyClick(f.ListBox1, Qt::Key_Down);
        QCOMPARE(f.state().area, 2);
        QCOMPARE(f.lblQTH->text(), QString("Eucla"));
        QTest::keyClick(f.ListBox1, Qt::Key_Up);
        QCOMPARE(f.state().area, 1);
    }

    void tabReachesOnlyTheList()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The focus starts on the panel. The second Tab finds no other stop and wraps round to the
        // list, so the panel is not reached by Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ListBox1);
        QTest::keyClick(f.ListBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ListBox1);
    }

    void titleBarToggles()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        // The clock's 70 and a title bar of 25.
        QCOMPARE(f.OuterGeometry().height, 95);
        QTest::mouseDClick(f.lblMin, Qt::LeftButton);
        QVERIFY(!f.HasTitleBar());
        // Despite its name, the item is checked while the title bar is there.
        QVERIFY(!f.Item(MenuItem::NoTitle1)->isChecked());
        QCOMPARE(f.OuterGeometry().height, 70);
        QTest::mouseDClick(f.lblQTH, Qt::LeftButton); // not a handle for it
        QVERIFY(!f.HasTitleBar());
        QTest::mouseDClick(f.Panel1, Qt::LeftButton, {}, QPoint(5, 30));
        QVERIFY(f.HasTitleBar());
        QVERIFY(f.Item(MenuItem::NoTitle1)->isChecked());
        QCOMPARE(f.OuterGeometry().height, 95);
        f.Item(MenuItem::NoTitle1)->trigger();
        QVERIFY(!f.HasTitleBar());
    }

    void colorsThroughTheDialog()
    {
        FormFixture fx;
        // The values are hex with blue in the high byte: $123456 is blue 0x12, green 0x34, red
        // 0x56, so the dialog must offer QColor(0x56, 0x34, 0x12).
        fx.WriteIni("[Colors]\nBackground=$123456\nText=$654321\n");
        Form1Widget& f = fx.Open();
        QColor offered;
        WhenDialogOpens([&](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            QVERIFY(d);
            offered = d->currentColor();
            QColorDialog::setCustomColor(0, Qt::red); // as "Add to Custom Colors" does
            d->setCurrentColor(QColor(10, 20, 30));
            d->accept();
        });
        f.logic().Background1Click();
        QCOMPARE(offered, QColor(0x56, 0x34, 0x12));
        // Red 10, green 20, blue 30 packed with red lowest: 0x1E140A.
        const int chosen = 30 << 16 | 20 << 8 | 10;
        for (FaceLabel* l : {f.lblHour, f.lblMin, f.lblSec, f.lblQTH})
            QCOMPARE(l->color(), chosen);
        QCOMPARE(f.Panel1->color(), chosen);
        QCOMPARE(f.lblHour->textColor(), 0x654321); // no text changed

        WhenDialogOpens([&](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            offered = d->currentColor();
            d->setCurrentColor(QColor(200, 100, 0));
            d->accept();
        });
        f.logic().Text1Click();
        QCOMPARE(offered, QColor(0x21, 0x43, 0x65));
        for (FaceLabel* l : {f.lblHour, f.lblMin, f.lblSec, f.lblQTH})
            QCOMPARE(l->textColor(), 100 << 8 | 200);
        QCOMPARE(f.Panel1->color(), chosen);
    }

    void cancelChangesNothing()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        for (MenuItem command : {MenuItem::Background1, MenuItem::Text1}) {
            WhenDialogOpens([](QWidget* w) {
                // A color other than the current one is picked first, so a cancel that still
                // applied it would show.
                qobject_cast<QColorDialog*>(w)->setCurrentColor(Qt::red);
                qobject_cast<QDialog*>(w)->reject();
            });
            f.Item(command)->trigger();
        }
        QCOMPARE(f.Panel1->color(), 0xFFFF00);
        QCOMPARE(f.lblHour->textColor(), 0);
    }

    // The file after a session holds the eight values in their order and
    // every other byte as it was.
    void closeSavesTheSession()
    {
        FormFixture fx;
        // [Settings] stands last and holds only two of its keys, so the save has to add keys to a
        // section and whole sections after it.
        const QByteArray before = "; hand-written\n" + kZones + "[Settings]\nTop=40\nLeft=50\n";
        fx.WriteIni(before);
        Form1Widget& f = fx.Open();
        f.Item(MenuItem::Channel1)->trigger();
        f.Item(MenuItem::OnTop1)->trigger();
        f.logic().lblHourDblClick();
        f.logic().ListBox1Click(1);
        WhenDialogOpens([](QWidget* w) {
            qobject_cast<QColorDialog*>(w)->setCurrentColor(QColor(1, 2, 3));
            qobject_cast<QDialog*>(w)->accept();
        });
        f.logic().Background1Click();
        // The spy must be in place before Exit1, which closes the window before trigger() returns.
        QSignalSpy closed(&f, &Form1Widget::Closed);
        f.Item(MenuItem::Exit1)->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!f.isVisible());
        // Top and Left keep their values, as the window was not moved. Colors are written in
        // decimal: QColor(1, 2, 3) is 3 * 65536 + 2 * 256 + 1 = 197121.
        QCOMPARE(fx.ReadIni(), before + "OnTop=1\nTitleBar=0\nAppearance=2\n[Timezone]\nArea=1\n"
                                        "[Colors]\nBackground=197121\nText=0\n");
        QVERIFY(fx.errors.empty());
    }

    // A settings file that cannot be written: the message, then the end.
    void failedSaveStillCloses()
    {
        FormFixture fx;
        const QByteArray before = kZones;
        fx.WriteIni(before);
        ::chmod(fx.IniPath().toLocal8Bit().constData(), 0444);
        Form1Widget& f = fx.Open();
        QSignalSpy closed(&f, &Form1Widget::Closed);
        f.close();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(fx.errors.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(fx.errors[0]), "nach " + fx.IniPath() + " kann nicht geschrieben werden.");
        // The failed save leaves the old contents whole.
        QCOMPARE(fx.ReadIni(), before);
    }

    void infoShowsAboutWhileTheClockTicks()
    {
        FormFixture fx;
        Form1Widget& f = fx.Open();
        QString title;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* about = QApplication::activeModalWidget();
            title = about->windowTitle();
            // The clock moves on from 12:34:56 while the dialog is open; the label can reach 57
            // only if the timer still fires in the dialog's event loop.
            fx.now = At(12, 34, 57, 990);
            QTRY_COMPARE_WITH_TIMEOUT(f.lblSec->text(), QString("57"), 3000);
            // Closing the dialog lets the trigger() below return; until then the locals captured
            // by reference stay alive.
            QTest::keyClick(about, Qt::Key_Escape);
        });
        f.Item(MenuItem::Info1)->trigger();
        QCOMPARE(title, QString("About Zorvane"));
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // A member, so the directory outlasts every test and is still there for cleanupTestCase; it is
    // removed with the test object.
    QTemporaryDir home_;
};

QTEST_MAIN(TestForm1Input)
#include "test_form1_input.moc"
