// The About window and its links.
#include <QApplication>
#include <QtTest>

#include "core/credits.h"

#include "ui/about/about_box.h"

using namespace zorvane;

// Each test builds its own box, so focus, link openers and colors don't carry over from one to the
// next. The application name set at the start is the one thing they share.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. Without it Qt would report the test executable's name as
    // the application name.
    void initTestCase() { QApplication::setApplicationName("Zorvane"); }

    void texts()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QString("About Zorvane"));
        QCOMPARE(box.ProgramName->text(), QString("Zorvane"));
        const QStringList lines = box.Copyright->text().split('\n');
        // split keeps empty parts, so five parts with an empty last one mean four lines of text,
        // each ended by a newline.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QString("V " ZORVANE_VERSION)); // the version given to project()
        QCOMPARE(lines.last(), QString());
        QCOMPARE(box.size(), QSize(296, 416));
        QCOMPARE(box.Image1->pixmap().size(), QSize(200, 203));
        QCOMPARE(box.Link1->text(), QString(credits::kWebPage));
        QCOMPARE(box.Link1->target(), QUrl(credits::kWebPage));
        QCOMPARE(box.MailLink1->target(), QUrl(QString("mailto:%1?subject=Zorvane").arg(credits::kMail)));
        QCOMPARE(box.Link1->size(), box.Link1->sizeHint());
        const QFontMetrics fm(box.Link1->font());
        // The size follows from the font in use, so it is computed here and not fixed: a text 120
        // wide in a font 15 high gives a label of 121 by 16.
        QCOMPARE(box.Link1->size(), QSize(fm.horizontalAdvance(box.Link1->text()) + 1, fm.height() + 1));
    }

    void focusAndTabOrder()
    {
        TAboutBox box;
        box.show();
        // focusWidget() is null until the window is active, and the key clicks below need a widget
        // to go to. Each Tab is sent to whatever holds the focus by then, so the checks walk the
        // full ring from OK back to OK.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), box.OKButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.Link1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.MailLink1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box.OKButton);
    }

    void keysEndIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onLink");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on a link presses OK") << int(Qt::Key_Return) << true;
    }
    void keysEndIt()
    {
        QFETCH(int, key);
        QFETCH(bool, onLink);
        QList<QUrl> opened;
        TAboutBox box;
        // Records the address in place of opening it, so the test can show that Enter on a focused
        // link ends the box and opens nothing.
        box.Link1->SetOpener([&](const QUrl& u) {
            opened << u;
            return true;
        });
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        if (onLink)
            box.Link1->setFocus();
        // A spy counts only what is emitted after it is made, so it has to exist before the key is
        // sent.
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(finished.count(), 1);
        // The result is Rejected in all three rows, Enter included, so a caller can't tell from it
        // how the box was ended.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
        QVERIFY(opened.isEmpty());
    }

    void okEndsIt()
    {
        TAboutBox box;
        box.show();
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // Being the default button is what lets Enter reach OK from elsewhere in the dialog, as
        // keysEndIt relies on.
        QVERIFY(box.OKButton->isDefault());
    }

    // Walks one link through its states: blue at rest, green with the focus, red while pressed.
    // The order matters, as each check builds on the state left by the step before.
    void linkColorsByState()
    {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        HyperLink* link = box.Link1;
        QCOMPARE(link->CurrentColor(), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        link->setFocus();
        QCOMPARE(link->CurrentColor(), QColor(0, 128, 0));
        QTest::mousePress(link, Qt::LeftButton);
        QCOMPARE(link->CurrentColor(), QColor(Qt::red));
        // Let go outside the link, so nothing is opened; this box has no recording opener. The
        // link still has the focus and therefore turns green again, not blue.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(link->CurrentColor(), QColor(0, 128, 0));
        box.OKButton->setFocus();
        QCOMPARE(link->CurrentColor(), QColor(Qt::blue));
        // Painted as it says.
        const QImage img = link->grab().toImage();
        // Smoothed glyph edges may blend with the background, so one pixel of pure blue is enough,
        // and both loops stop at the first.
        bool blue = false;
        for (int x = 0; x < img.width() && !blue; ++x)
            for (int y = 0; y < img.height() && !blue; ++y)
                blue = QColor(img.pixel(x, y)) == QColor(Qt::blue);
        QVERIFY(blue);
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(192, 192, 192));
    }

    void opensOnReleaseOnly()
    {
        QList<QUrl> opened;
        TAboutBox box;
        // The lambdas hold opened by reference, so the list is declared before the box and
        // outlives it.
        for (HyperLink* l : {box.Link1, box.MailLink1})
            l->SetOpener([&](const QUrl& u) {
                opened << u;
                return false;
            }); // failures are ignored
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mousePress(box.MailLink1, Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        QTest::mouseRelease(box.MailLink1, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{box.MailLink1->target()});
        // Released outside: nothing.
        QTest::mousePress(box.Link1, Qt::LeftButton);
        // Three pixels past the right edge, at a height still within the link: for a link 100 wide
        // that is x = 103.
        QTest::mouseRelease(box.Link1, Qt::LeftButton, {}, QPoint(box.Link1->width() + 3, 2));
        QCOMPARE(opened.size(), 1);
        QTest::mouseClick(box.Link1, Qt::RightButton);
        QCOMPARE(opened.size(), 1);
        // Neither an opened link nor a failed opener ends the box.
        QVERIFY(box.isVisible());
    }

    void showAboutBoxIsModalAndGone()
    {
        QWidget owner;
        QPointer<QWidget> seen;
        // ShowAboutBox doesn't return until the box is closed, so the closing has to be queued
        // first. The timer fires inside the box's own event loop, waits for the modal window and
        // sends Escape.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            seen = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<TAboutBox*>(seen.data()));
            QTest::keyClick(seen, Qt::Key_Escape);
        });
        ShowAboutBox(&owner);
        // A QPointer becomes null when its widget is destroyed. It starts out null too, so the
        // cast check in the timer is what shows that it did point to a box.
        QVERIFY(seen.isNull()); // destroyed once it closed
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
