// What the Qt windows tell a screen reader, read through Qt's accessible
// interfaces without a bus: roles, names and states of the frame, the
// clock panel, the zone list and its rows, the hidden caption, the About
// window's links, images and button. (What a listening reader is told as
// the face changes is seen on the bus, end to end.)
#include <QAccessible>
#include <QtTest>

#include "core/credits.h"

#include "ui/about/about_box.h"

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\nTotal=3\n0=+05 50 India\n1=-03 50 Newfoundland\n2=+09 75 Eucla\n";

QAccessibleInterface* Iface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QString("<none>");
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Zorvane");
        QApplication::setWindowIcon(QIcon(":/zorvane/zorvane-icon.png"));
    }

    // The frame holds the panel and the list; the panel the four labels,
    // each with its own text, and a name that reads the face whole.
    void frameAndPanel()
    {
        FormFixture fx;
        fx.WriteIni("[Timezone]\nArea=0\n" + kZones);
        Form1Widget& f = fx.Open();
        QAccessibleInterface* frame = Iface(&f);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(Name(frame), QString("Zorvane"));
        QCOMPARE(frame->childCount(), 2);
        QCOMPARE(frame->child(0)->object(), f.Panel1);
        QCOMPARE(frame->child(1)->object(), f.ListBox1);
        QCOMPARE(frame->indexOfChild(Iface(f.ListBox1)), 1);

        QAccessibleInterface* panel = Iface(f.Panel1);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QCOMPARE(Name(panel), QString("18:04:56, India"));
        QCOMPARE(panel->parent()->object(), &f);
        QStringList labels;
        for (int i = 0; i < panel->childCount(); ++i) {
            QCOMPARE(panel->child(i)->role(), QAccessible::StaticText);
            labels << Name(panel->child(i));
        }
        QCOMPARE(labels, (QStringList{"18:", "04:", "56", "India"}));

        // The focus is on the panel at start.
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(panel->state().focused && panel->state().focusable);
    }

    // The zone's name reads as the location label shows it.
    void panelReadsTheZoneAsShown()
    {
        FormFixture fx;
        fx.WriteIni("[TimeZoneTable]\nTotal=1\n0=+00 00 Tom && Jerry &Co\n");
        Form1Widget& f = fx.Open();
        QCOMPARE(Name(Iface(f.Panel1)), QString("12:34:56, Tom & Jerry Co"));
    }

    // The caption under the panel is never seen: it is not among the
    // frame's children, shows nothing, and never says its placeholder.
    void hiddenCaption()
    {
        FormFixture fx;
        fx.WriteIni(kZones);
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QAccessibleInterface* frame = Iface(&f);
        for (int i = 0; i < frame->childCount(); ++i)
            QVERIFY(frame->child(i)->object() != f.SelPfx);
        QAccessibleInterface* caption = Iface(f.SelPfx);
        QVERIFY(caption->state().invisible);
        QCOMPARE(Name(caption), QString());
        f.logic().TimeZone1Click();
        QCOMPARE(f.SelPfx->text(), QString("India"));
        QVERIFY(caption->state().invisible);
        QCOMPARE(Name(caption), QString());
    }

    // The list is named after its caption; before the caption has a text
    // of its own, after the location it will be given.
    void listNamedAfterItsCaption()
    {
        FormFixture fx;
        fx.WriteIni(kZones);
        Form1Widget& f = fx.Open();
        QAccessibleInterface* list = Iface(f.ListBox1);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(Name(list), QString("India"));
        f.logic().ListBox1Click(1); // chosen by keyboard, out of sight
        QCOMPARE(Name(list), QString("Newfoundland"));
        f.logic().TimeZone1Click();
        f.logic().ListBox1Click(2);
        QCOMPARE(f.lblQTH->text(), QString("Eucla"));
        QCOMPARE(Name(list), QString("Newfoundland")); // the caption's, until the list opens again
        f.logic().TimeZone1Click();
        QCOMPARE(Name(list), QString("Eucla"));
    }

    // Cut off by the clock-sized window, the list and its rows are not
    // on screen; open, the list is, with the rows scrolled into view.
    void listShowsOnlyWhatIsOnScreen()
    {
        FormFixture fx;
        fx.WriteIni("[Settings]\nTitleBar=0\n" + kZones); // a client area of exactly the clock
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QAccessibleInterface* list = Iface(f.ListBox1);
        QCOMPARE(list->childCount(), 450);
        auto onScreen = [](QAccessibleInterface* i) { return !i->state().offscreen && !i->state().invisible; };
        QVERIFY(!onScreen(list));
        QVERIFY(!onScreen(list->child(0)));
        QVERIFY(list->childAt(f.ListBox1->viewport()->mapToGlobal(QPoint(5, 5)).x(),
                              f.ListBox1->viewport()->mapToGlobal(QPoint(5, 5)).y()) == nullptr);

        f.logic().TimeZone1Click();
        QVERIFY(onScreen(list));
        QAccessibleInterface* first = list->child(0);
        QVERIFY(onScreen(first));
        QVERIFY(!onScreen(list->child(100)));
        QCOMPARE(Name(first), QString("India"));
        QCOMPARE(first->role(), QAccessible::ListItem);
        QCOMPARE(first->parent(), list);
        QCOMPARE(list->indexOfChild(list->child(2)), 2);
        QCOMPARE(first->rect().topLeft(),
                 f.ListBox1->viewport()->mapToGlobal(f.ListBox1->visualItemRect(f.ListBox1->item(0)).topLeft()));
        const QPoint inRow1 = first->rect().center() + QPoint(0, first->rect().height());
        QCOMPARE(list->childAt(inRow1.x(), inRow1.y()), list->child(1));

        // A reader's press on a row chooses it as a click does.
        QVERIFY(list->child(2)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.state().area, 2);
        QCOMPARE(f.lblQTH->text(), QString("Eucla"));
        QCOMPARE(f.size(), QSize(200, 70));
        QVERIFY(list->child(2)->state().selected);
        QVERIFY(!onScreen(list) && !onScreen(list->child(2)));
    }

    // The panel's name is the face as it is now: it follows the tick and a
    // change of zone, with hour and minute from the next tick on.
    void panelFollowsTheFace()
    {
        FormFixture fx;
        fx.WriteIni(kZones);
        Form1Widget& f = fx.Open();
        QAccessibleInterface* panel = Iface(f.Panel1);
        fx.now = At(12, 34, 57);
        f.logic().Timer1Timer();
        QCOMPARE(Name(panel), QString("18:04:57, India"));
        f.logic().ListBox1Click(2);
        QCOMPARE(Name(panel), QString("18:04:57, Eucla"));
        fx.now = At(12, 35, 58);
        f.logic().Timer1Timer();
        QCOMPARE(Name(panel), QString("22:20:58, Eucla"));
    }

    // The About window: links as links that open by their action, named
    // images, OK the default button.
    void aboutWindow()
    {
        QList<QUrl> opened;
        TAboutBox box;
        for (HyperLink* link : {box.Link1, box.MailLink1})
            link->SetOpener([&](const QUrl& u) {
                opened << u;
                return true;
            });

        struct Expected {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
            QString description;
        };
        const QString mailto = QString("mailto:%1?subject=Zorvane").arg(credits::kMail);
        const Expected table[] = {
            {box.Link1, QAccessible::Link, credits::kWebPage, credits::kWebPage},
            {box.MailLink1, QAccessible::Link, credits::kMail, mailto},
            {box.ProgramIcon, QAccessible::Graphic, "Zorvane icon", {}},
            {box.Image1, QAccessible::Graphic, "Globe", {}},
            {box.OKButton, QAccessible::Button, "OK", {}},
        };
        for (const Expected& e : table) {
            QAccessibleInterface* iface = Iface(e.widget);
            QCOMPARE(iface->role(), e.role);
            QCOMPARE(Name(iface), e.name);
            if (!e.description.isEmpty())
                QCOMPARE(iface->text(QAccessible::Description), e.description);
        }
        QVERIFY(Iface(box.OKButton)->state().defaultButton);

        for (HyperLink* link : {box.Link1, box.MailLink1}) {
            QAccessibleActionInterface* actions = Iface(link)->actionInterface();
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            QVERIFY(Iface(link)->state().focusable);
            actions->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(opened, (QList<QUrl>{QUrl(credits::kWebPage), QUrl(mailto)}));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
