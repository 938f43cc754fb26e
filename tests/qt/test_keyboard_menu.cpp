// The context menu from the keyboard: which keys open it, where, and that
// it then works by keys alone.
#include <QtTest>

#include "ui/main/keyboard_menu.h"

#include "tests/support/form_fixture.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kZones =
    "[Settings]\nTop=200\nLeft=300\n[TimeZoneTable]\nTotal=2\n0=+05 50 India\n1=-03 50 Newfoundland\n";

bool WaitMenu(QMenu* menu, bool shown)
{
    return QTest::qWaitFor([&] { return menu->isVisible() == shown; }, 2000);
}

} // namespace

class TestKeyboardMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("Zorvane"); }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onList"); // the list has the focus, else the panel
        QTest::addColumn<bool>("opens");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << false << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false << true;
        QTest::newRow("Menu on the list") << int(Qt::Key_Menu) << 0 << true << true;
        QTest::newRow("Shift+F10 on the list") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << false << false;
        QTest::newRow("Ctrl+Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier | Qt::ControlModifier) << false
                                        << false;
        QTest::newRow("Shift+Menu") << int(Qt::Key_Menu) << int(Qt::ShiftModifier) << false << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onList);
        QFETCH(bool, opens);
        FormFixture fx;
        fx.WriteIni(kZones);
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (onList)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), onList ? static_cast<QWidget*>(f.ListBox1) : f.Panel1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(WaitMenu(f.PopupMenu1, true), opens);
        QCOMPARE(f.state().area, 0); // and no key reached the list
        if (!opens)
            return;
        // At the clock: centered on the panel, its top at the panel's middle,
        // the first item active.
        const QPoint center = f.Panel1->mapToGlobal(f.Panel1->rect().center());
        const QRect menu = f.PopupMenu1->geometry();
        QVERIFY2(std::abs(menu.center().x() - center.x()) <= 1 && menu.top() == center.y(),
                 qPrintable(QString("menu at %1,%2, the panel's center %3,%4")
                                .arg(menu.x())
                                .arg(menu.y())
                                .arg(center.x())
                                .arg(center.y())));
        QCOMPARE(f.PopupMenu1->activeAction(), f.Item(MenuItem::OnTop1));
        QTest::keyClick(f.PopupMenu1, Qt::Key_Escape);
        QVERIFY(WaitMenu(f.PopupMenu1, false));
        QVERIFY(!f.state().onTopFlag);
    }

    // Opened by a key, the menu is used by keys: the mnemonic of a command,
    // arrows and Enter into a submenu, and Enter on the first item.
    void usedByKeys()
    {
        FormFixture fx;
        fx.WriteIni(kZones);
        Form1Widget& f = fx.Open();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* keyboard = f.findChild<KeyboardMenu*>();
        QVERIFY(keyboard);

        keyboard->Open();
        QVERIFY(WaitMenu(f.PopupMenu1, true));
        QTest::keyClick(f.PopupMenu1, Qt::Key_Z); // "Time &Zone"
        QVERIFY(WaitMenu(f.PopupMenu1, false));
        QCOMPARE(f.size(), QSize(200, 325));

        keyboard->Open();
        QVERIFY(WaitMenu(f.PopupMenu1, true));
        QTest::keyClick(f.PopupMenu1, Qt::Key_Down);
        QTest::keyClick(f.PopupMenu1, Qt::Key_Down); // "&Appearance"
        QTest::keyClick(f.PopupMenu1, Qt::Key_Right);
        QMenu* looks = f.Item(MenuItem::Lowered1)->associatedObjects().isEmpty()
                           ? nullptr
                           : qobject_cast<QMenu*>(f.Item(MenuItem::Lowered1)->associatedObjects().first());
        QVERIFY(looks);
        QVERIFY(WaitMenu(looks, true));
        QTest::keyClick(looks, Qt::Key_L); // "&Lowered"
        QVERIFY(WaitMenu(f.PopupMenu1, false));
        QCOMPARE(f.state().appearanceStyle, 4);

        keyboard->Open();
        QVERIFY(WaitMenu(f.PopupMenu1, true));
        QTest::keyClick(f.PopupMenu1, Qt::Key_Return); // "Always &on Top", active at once
        QVERIFY(f.state().onTopFlag);
        QVERIFY(f.Item(MenuItem::OnTop1)->isChecked());
    }
};

QTEST_MAIN(TestKeyboardMenu)
#include "test_keyboard_menu.moc"
