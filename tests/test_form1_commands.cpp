// Using the clock: the zone picker, the window commands and the save at close.
#include <QtTest>

#include <QColorDialog>
#include <QMessageBox>
#include <sys/stat.h>

#include "support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The second number is hundredths of an hour, so "+05 50" is five and a half hours and "+09 75" is
// 9:45. Entry 3 has an offset but no name, for the case where the label falls back to UTC.
const QByteArray kZones = "[TimeZoneTable]\nTotal=4\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n"
                          "3=+02 00\n";

// Answers the next modal dialog once it is open.
void WhenDialogOpens(const std::function<void(QWidget*)>& answer)
{
    // Must be called before the command that opens the dialog: that command blocks until the
    // dialog ends, and this timer fires inside the dialog's own event loop. The function is copied
    // into the lambda because the caller's argument is gone by then.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        answer(QApplication::activeModalWidget());
    });
}

} // namespace

// Each test builds its own FormFixture and sets the settings file, time or dpi before Open(),
// since the form takes them up while starting. Most commands are called as plain methods; real
// mouse and key events are used where focus or the clicked spot matters.
class TestForm1Commands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Zorvane");
        // The color dialog must leave no file of its own in the user's home.
        QVERIFY(home_.isValid());
        // Both variables are set because Qt looks at XDG_CONFIG_HOME before it falls back to
        // .config under HOME.
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toLocal8Bit());
    }

    void cleanupTestCase()
    {
        // Hidden entries are included because a settings folder such as .config would otherwise be
        // missed.
        QDirIterator it(home_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList left;
        while (it.hasNext())
            left << it.next();
        QCOMPARE(left, QStringList());
    }

    void pickerOpensAndChooses()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\n" + kZones);
        fx.now = At(22, 45, 0);
        TForm1& f = fx.Open();
        f.TimeZone1Click();
        QCOMPARE(f.size(), QSize(200, 325));
        QCOMPARE(f.SelPfx->text(), QString("India"));
        f.ListBox1->setCurrentRow(2);
        f.ListBox1Click(2);
        QCOMPARE(f.size(), QSize(200, 70));
        QCOMPARE(f.state().area, 2);
        QCOMPARE(f.lblQTH->text(), QString("Eucla"));
        // Choosing a zone changes the label at once but only flags the digits; the next tick
        // redraws them and clears the flag.
        QVERIFY(f.state().redrawClock);
        QCOMPARE(Face(f), QString("04:15:00")); // hour and minute wait for the tick
        f.Timer1Timer();
        QVERIFY(!f.state().redrawClock);
        // 22:45 plus 9:45 is 32:30, which wraps past midnight to 08:30.
        QCOMPARE(Face(f), QString("08:30:00"));
    }

    void emptyNamesShowUtc_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("face");
        QTest::newRow("row past the entries") << 200 << "22:45:00";
        QTest::newRow("entry without a name") << 3 << "00:45:00"; // its offset still counts
    }
    void emptyNamesShowUtc()
    {
        QFETCH(int, row);
        QFETCH(QString, face);
        FormFixture fx;
        // Starts on row 1 so that the area of 0 checked below has to come from the click.
        fx.WriteIni("[Timezone]\nArea=1\n" + kZones);
        fx.now = At(22, 45, 0);
        TForm1& f = fx.Open();
        f.ListBox1Click(row);
        f.Timer1Timer();
        QCOMPARE(f.lblQTH->text(), QString("UTC"));
        QCOMPARE(f.state().area, 0);
        // The offset comes from the clicked row, not from the area now stored: row 3 gives 22:45 +
        // 2:00 = 00:45, while area 0 (India) would give 04:15.
        QCOMPARE(Face(f), face);
    }

    void noSelectedRowIsIgnored()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=1\n" + kZones);
        TForm1& f = fx.Open();
        f.TimeZone1Click();
        // -1 is the row Qt's list reports when nothing is selected. The picker stays open at 325
        // pixels and the zone is kept.
        f.ListBox1Click(-1);
        QCOMPARE(f.size(), QSize(200, 325));
        QCOMPARE(f.state().area, 1);
        QCOMPARE(f.lblQTH->text(), QString("Newfoundland"));
    }

    void mouseAndKeysChoose()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\n" + kZones);
        TForm1& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.Panel1);
        QTest::keyClick(&f, Qt::Key_Down); // the panel takes no keys
        QCOMPARE(f.state().area, 0);

        f.TimeZone1Click();
        const QRect row1 = f.ListBox1->visualItemRect(f.ListBox1->item(1));
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, row1.center());
        QCOMPARE(f.state().area, 1);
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
        TForm1& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ListBox1);
        // A second Tab wraps round to the list, so the panel that had the focus at the start is no
        // Tab stop.
        QTest::keyClick(f.ListBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ListBox1);
    }

    void titleBarToggles()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        QCOMPARE(f.OuterHeight(), 95);
        QTest::mouseDClick(f.lblMin, Qt::LeftButton);
        QVERIFY(!f.HasTitleBar());
        // The menu item is checked while the title bar is there, despite its name.
        QVERIFY(!f.NoTitle1->isChecked());
        QCOMPARE(f.OuterHeight(), 70);
        QTest::mouseDClick(f.lblQTH, Qt::LeftButton); // not a handle for it
        QVERIFY(!f.HasTitleBar());
        // A bare spot near the panel's left edge, so the panel itself gets the double-click and
        // not one of its labels.
        QTest::mouseDClick(f.Panel1, Qt::LeftButton, {}, QPoint(5, 30));
        QVERIFY(f.HasTitleBar());
        QVERIFY(f.NoTitle1->isChecked());
        QCOMPARE(f.OuterHeight(), 95);
        f.NoTitle1->trigger();
        QVERIFY(!f.HasTitleBar());
    }

    void titleBarClosesTheList_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("outer");
        // The expected sizes are those of the clock alone, without list or title bar. They don't
        // grow in proportion to the dpi: 200 x 1.25 would be 250, not 300.
        QTest::newRow("96") << 96.0 << QSize(200, 70);
        QTest::newRow("120") << 120.0 << QSize(300, 80);
    }
    void titleBarClosesTheList()
    {
        QFETCH(double, dpi);
        QFETCH(QSize, outer);
        FormFixture fx;
        fx.dpi = dpi;
        TForm1& f = fx.Open();
        f.TimeZone1Click();
        f.lblHourDblClick();
        QCOMPARE(f.OuterGeometry().size(), outer);
    }

    void onTopToggles()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        // Changing the stacking flag makes Qt set the window up anew, so the outer rectangle is
        // noted first to show that place and size survive.
        const QRect outer = f.OuterGeometry();
        f.OnTop1->trigger();
        QVERIFY(f.state().onTopFlag);
        QVERIFY(f.OnTop1->isChecked());
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.OuterGeometry(), outer);
        f.OnTop1->trigger();
        QVERIFY(!f.state().onTopFlag);
        QVERIFY(!f.OnTop1->isChecked());
        QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void colorsThroughTheDialog()
    {
        FormFixture fx;
        fx.WriteIni("[Colors]\nBackground=$123456\nText=$654321\n");
        TForm1& f = fx.Open();
        QColor offered;
        WhenDialogOpens([&](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            QVERIFY(d);
            offered = d->currentColor();
            // Custom colors are shared by the whole process; setting one gives the dialog
            // something to store, which makes the check in cleanupTestCase meaningful.
            QColorDialog::setCustomColor(0, Qt::red); // as "Add to Custom Colors" does
            d->setCurrentColor(QColor(10, 20, 30));
            d->accept();
        });
        f.Background1Click();
        // Stored colors hold blue in the high byte and red in the low one: $123456 is red 0x56,
        // green 0x34, blue 0x12.
        QCOMPARE(offered, QColor(0x56, 0x34, 0x12));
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
        f.Text1Click();
        QCOMPARE(offered, QColor(0x21, 0x43, 0x65));
        for (FaceLabel* l : {f.lblHour, f.lblMin, f.lblSec, f.lblQTH})
            QCOMPARE(l->textColor(), 100 << 8 | 200);
        QCOMPARE(f.Panel1->color(), chosen);
    }

    void cancelChangesNothing()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        for (auto command : {&TForm1::Background1Click, &TForm1::Text1Click}) {
            WhenDialogOpens([](QWidget* w) {
                // Picks a color before rejecting, so a command that read the dialog's color
                // without looking at its result would turn red and fail below.
                qobject_cast<QColorDialog*>(w)->setCurrentColor(Qt::red);
                qobject_cast<QDialog*>(w)->reject();
            });
            (f.*command)();
        }
        // The default background: full blue and green, no red, written as 16776960 in the settings
        // file.
        QCOMPARE(f.Panel1->color(), 0xFFFF00);
        QCOMPARE(f.lblHour->textColor(), 0);
    }

    // The file after a session holds the eight values in their order and
    // every other byte as it was.
    void closeSavesTheSession()
    {
        FormFixture fx;
        // [Settings] comes last and lacks three keys, so the save has to add them at its end and
        // then append the two missing sections.
        const QByteArray before = "; hand-written\n" + kZones + "[Settings]\nTop=40\nLeft=50\n";
        fx.WriteIni(before);
        TForm1& f = fx.Open();
        f.Channel1->trigger();
        f.OnTop1->trigger();
        f.lblHourDblClick();
        f.ListBox1Click(1);
        WhenDialogOpens([](QWidget* w) {
            qobject_cast<QColorDialog*>(w)->setCurrentColor(QColor(1, 2, 3));
            qobject_cast<QDialog*>(w)->accept();
        });
        f.Background1Click();
        // The spy has to exist before Exit1 is triggered, or the signal would go uncounted.
        QSignalSpy closed(&f, &TForm1::Closed);
        f.Exit1->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!f.isVisible());
        // Color 1, 2, 3 is saved as 3 x 65536 + 2 x 256 + 1 = 197121. Top and Left keep their
        // values although the title bar went and the stacking changed.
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
        TForm1& f = fx.Open();
        QSignalSpy closed(&f, &TForm1::Closed);
        f.close();
        QCOMPARE(closed.count(), 1);
        // The fixture collects the message instead of showing it, so close() isn't held up by a
        // dialog.
        QCOMPARE(fx.errors.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(fx.errors[0]),
                 "nach " + fx.IniPath() + " kann nicht geschrieben werden");
        QCOMPARE(fx.ReadIni(), before);
    }

    void infoShowsAboutWhileTheClockTicks()
    {
        FormFixture fx;
        TForm1& f = fx.Open();
        QString title;
        // Queued before Info1 is triggered, because the trigger returns only when the about window
        // closes; the Escape at the end lets it go on.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* about = QApplication::activeModalWidget();
            title = about->windowTitle();
            fx.now = At(12, 34, 57, 990);
            // The form's own timer has to deliver this tick while the modal window is open; the
            // test never calls Timer1Timer here.
            QTRY_COMPARE_WITH_TIMEOUT(f.lblSec->text(), QString("57"), 3000);
            QTest::keyClick(about, Qt::Key_Escape);
        });
        f.Info1->trigger();
        QCOMPARE(title, QString("About Zorvane"));
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // A member, so the folder outlives cleanupTestCase, which still has to read it; it is deleted
    // with the test object.
    QTemporaryDir home_;
};

// Runs initTestCase first and cleanupTestCase last, so the check for leftover files covers what
// the tests in between wrote.
QTEST_MAIN(TestForm1Commands)
#include "test_form1_commands.moc"
