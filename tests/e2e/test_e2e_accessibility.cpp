// The real program as a screen reader meets it, through AT-SPI on a
// private session bus: the menu from the keyboard, what the window's parts
// are and are called, nothing unseen exposed as showing, the face read as
// it is shown, and the About window's links opened by their action.
#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>
#include <optional>

#include "core/credits.h"

#include "tests/support/atspi_session.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                          "2=+09 75 Eucla\r\n";
const QByteArray kClockAt100 = "[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\n" + kZones;
const QString kPlaceholder(31, '?');

qint64 PidOf(const QString& window)
{
    return Run("xdotool", {"getwindowpid", window}).trimmed().toLongLong();
}

// Keys typed into the clock's window, one after the other.
void Type(RunningClock& clock, const QStringList& keys)
{
    Xdo({"windowactivate", "--sync", clock.Window()});
    Xdo(QStringList{"key", "--delay", "150"} + keys);
}

// Keys typed into whatever has the keyboard now (an open menu).
void TypeOn(const QStringList& keys)
{
    Xdo(QStringList{"key", "--delay", "150"} + keys);
}

// Waits until the program's accessible tree (without list rows) fits.
template <class Fits>
AccessibleTree WaitTree(qint64 pid, Fits fits, bool* ok)
{
    AccessibleTree tree;
    *ok = WaitUntil(
        [&] {
            tree = AtspiSession::Tree(pid, /*rows=*/false);
            return fits(tree);
        },
        kEndDeadline); // each look is a probe of its own
    return tree;
}

// The program's open menu as the X server has it: a mapped window of its
// own that the window manager leaves alone, taller than a tooltip.
QRect OpenMenu(qint64 pid)
{
    const QStringList ids = Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", ""})
                                .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString info = Run("xwininfo", {"-id", id});
        if (!info.contains("Override Redirect State: yes"))
            continue;
        auto field = [&](const QString& name) {
            return QRegularExpression(name + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
        };
        const QRect r(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
        if (r.height() > 60)
            return r;
    }
    return {};
}

// Opens the menu with a key and waits for it to show.
bool OpenMenuBy(RunningClock& clock, qint64 pid, const QString& key)
{
    Type(clock, {key});
    return WaitUntil([&] { return !OpenMenu(pid).isEmpty(); });
}

bool MenuCloses(qint64 pid)
{
    return WaitUntil([&] { return OpenMenu(pid).isEmpty(); });
}

// Seconds of the day a face "07:05:09, ..." shows, or -1.
int FaceSeconds(const QString& name, const QString& zone)
{
    const auto m =
        QRegularExpression("^(\\d\\d):(\\d\\d):(\\d\\d), " + QRegularExpression::escape(zone) + "$").match(name);
    return m.hasMatch() ? m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt() : -1;
}

// How far a face is from the time of a zone offsetMinutes from UTC, in seconds.
int FaceError(const QString& name, const QString& zone, int offsetMinutes)
{
    const int shown = FaceSeconds(name, zone);
    if (shown < 0)
        return 86400;
    const QTime now = QDateTime::currentDateTimeUtc().addSecs(offsetMinutes * 60).time();
    const int diff = std::abs(now.msecsSinceStartOfDay() / 1000 - shown);
    return std::min(diff, 86400 - diff);
}

QColor ClientPixel(RunningClock& clock, const QPoint& p)
{
    return QColor(clock.Shot().pixel(p));
}

} // namespace

class TestE2EAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (const auto missing = AtspiSession::Missing())
            QSKIP(qPrintable(*missing));
        bus_.emplace();
        QVERIFY2(bus_->ok(), "the private session bus did not start");
    }
    void cleanupTestCase() { bus_.reset(); }

    // One table for what the window's parts are, seen in three moments: the
    // clock as it starts, with the zone list opened, with the About window.
    void rolesAndNames()
    {
        RunningClock clock(kClockAt100);
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const qint64 pid = PidOf(clock.Window());
        QVERIFY(pid > 0);
        QMap<QString, AccessibleTree> seen;
        seen["clock"] = AtspiSession::Tree(pid);

        QVERIFY(OpenMenuBy(clock, pid, "shift+F10"));
        TypeOn({"z"});
        QVERIFY(clock.WaitClientHeight(325));
        seen["list open"] = AtspiSession::Tree(pid);

        QVERIFY(OpenMenuBy(clock, pid, "shift+F10"));
        TypeOn({"i"});
        QVERIFY(!clock.Dialog().isEmpty());
        bool ok = false;
        seen["about"] = WaitTree(
            pid, [](const AccessibleTree& t) { return !Find(t, "dialog").isEmpty(); }, &ok);
        QVERIFY(ok);

        struct Row {
            const char* moment;
            const char* role;
            QString name; // a pattern
            std::optional<QString> description;
            const char* state; // one that must be there, or ""
            const char* action;
            bool showing;
        };
        const QString face = "^\\d\\d:\\d\\d:\\d\\d, India$";
        const QString web = credits::kWebPage;
        const QString mail = credits::kMail;
        const Row table[] = {
            {"clock", "frame", "^Zorvane$", {}, "active", "", true},
            {"clock", "panel", face, {}, "focused", "", true},
            {"clock", "label", "^\\d\\d:$", {}, "", "", true},
            {"clock", "label", "^\\d\\d$", {}, "", "", true},
            {"clock", "label", "^India$", {}, "", "", true},
            {"clock", "list", "^India$", {}, "focusable", "", false},
            {"list open", "frame", "^Zorvane$", {}, "", "", true},
            {"list open", "panel", face, {}, "", "", true},
            {"list open", "list", "^India$", {}, "", "", true},
            {"list open", "list item", "^Newfoundland$", {}, "selectable", "Press", true},
            {"about", "dialog", "^About Zorvane$", {}, "", "", true},
            {"about", "link", "^" + QRegularExpression::escape(web) + "$", web, "focusable", "Press", true},
            {"about", "link", "^" + QRegularExpression::escape(mail) + "$",
             QString("mailto:%1?subject=Zorvane").arg(mail), "focusable", "Press", true},
            {"about", "image", "^Zorvane icon$", {}, "", "", true},
            {"about", "image", "^Globe$", {}, "", "", true},
            {"about", "push button", "^OK$", {}, "is default", "", true},
            {"about", "push button", "^OK$", {}, "focused", "", true},
        };
        for (const Row& row : table) {
            const QString what = QString("%1: %2 %3").arg(row.moment, row.role, row.name);
            const QRegularExpression pattern(row.name);
            AccessibleTree found;
            for (const Accessible& a : Find(seen[row.moment], row.role))
                if (pattern.match(a.name).hasMatch())
                    found << a;
            QVERIFY2(!found.isEmpty(), qPrintable(what + " not found"));
            for (const Accessible& a : found) {
                if (row.description)
                    QVERIFY2(a.description == *row.description, qPrintable(what + ": description " + a.description));
                QVERIFY2(!*row.state || a.Has(row.state), qPrintable(what + ": states " + a.states.join(',')));
                QVERIFY2(!*row.action || a.actions.contains(row.action),
                         qPrintable(what + ": actions " + a.actions.join(',')));
                QVERIFY2(a.showing() == row.showing, qPrintable(what + ": states " + a.states.join(',')));
            }
        }

        // The list's rows show only while the list does, and then only those in view.
        auto showingRows = [](const AccessibleTree& t) {
            int n = 0;
            for (const Accessible& a : Find(t, "list item"))
                n += a.showing();
            return n;
        };
        QCOMPARE(Find(seen["clock"], "list item").size(), 450);
        QCOMPARE(showingRows(seen["clock"]), 0);
        QVERIFY(showingRows(seen["list open"]) > 0 && showingRows(seen["list open"]) < 40);

        // Nothing is named with the placeholder, and whatever is showing
        // lies on its window.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            QMap<QString, QRect> windows;
            for (const Accessible& a : it.value()) {
                QVERIFY2(!a.name.contains("???"), qPrintable(it.key() + ": " + a.role + " named " + a.name));
                if (!a.path.contains('/'))
                    windows[a.path] = a.extents;
                else if (a.showing())
                    QVERIFY2(a.extents.intersects(windows.value(a.path.section('/', 0, 0))),
                             qPrintable(it.key() + ": " + a.role + " " + a.name + " showing off its window"));
            }
        }

        TypeOn({"Escape"});
        QVERIFY(WaitUntil([&] { return clock.FindDialog().isEmpty(); }));
        Type(clock, {"alt+F4"});
        QVERIFY(clock.WaitExit());
    }

    // Shift+F10 and the Menu key open the menu at the clock; Escape closes
    // it; arrows, Enter and the mnemonics work in it and its submenus.
    void menuFromTheKeyboard()
    {
        RunningClock clock("[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\nAppearance=0\r\n" + kZones);
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const qint64 pid = PidOf(clock.Window());
        bool ok = false;
        const AccessibleTree start = WaitTree(
            pid, [](const AccessibleTree& t) { return !Find(t, "panel").isEmpty(); }, &ok);
        QVERIFY(ok);
        const QPoint panelCenter = Find(start, "panel").first().extents.center();

        // A reader hears the first item as the menu opens.
        for (const QString& key : {QString("shift+F10"), QString("Menu")}) {
            const auto item = AtspiSession::FocusBy(pid, "menu item", "Always on Top", [&] { Type(clock, {key}); });
            QVERIFY2(item, qPrintable(key + " opened no menu"));
            const QJsonArray e = (*item)["parent"]["extents"].toArray();
            const QRect menu(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
            QCOMPARE(OpenMenu(pid), menu);
            QVERIFY2(std::abs(menu.center().x() - panelCenter.x()) <= 1 && std::abs(menu.top() - panelCenter.y()) <= 1,
                     qPrintable(QString("%1: menu at %2,%3 %4x%5, the panel's center %6,%7")
                                    .arg(key)
                                    .arg(menu.x())
                                    .arg(menu.y())
                                    .arg(menu.width())
                                    .arg(menu.height())
                                    .arg(panelCenter.x())
                                    .arg(panelCenter.y())));
            TypeOn({"Escape"});
            QVERIFY2(MenuCloses(pid), qPrintable(key + ": Escape left the menu open"));
        }

        // The outer ring of the panel's bevel: light when raised, dark when lowered.
        const QPoint ring(2, 2);
        const QColor raised = ClientPixel(clock, ring);

        // Arrows and Enter: into "Appearance", then "Lowered".
        QVERIFY(OpenMenuBy(clock, pid, "shift+F10"));
        TypeOn({"Down", "Down", "Right", "Down", "Down", "Down", "Down", "Return"});
        QVERIFY(WaitUntil([&] { return ClientPixel(clock, ring) != raised; }));

        // Mnemonics: "&Appearance", then "&Raised".
        QVERIFY(OpenMenuBy(clock, pid, "Menu"));
        TypeOn({"a", "r"});
        WaitUntil([&] { return ClientPixel(clock, ring) == raised; });
        QCOMPARE(ClientPixel(clock, ring), raised);

        // The first item is active once the menu opens: Down, Enter is "&Title Bar".
        QVERIFY(OpenMenuBy(clock, pid, "shift+F10"));
        TypeOn({"Down", "Return"});
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));

        Type(clock, {"alt+F4"});
        QVERIFY(clock.WaitExit());
        const QByteArray ini = clock.Ini();
        QVERIFY2(ini.contains("TitleBar=0\r\n") && ini.contains("Appearance=3\r\n"), ini.constData());
    }

    // The panel reads as the face shows, second by second, and follows a
    // change of zone; the focus is on the panel at start and Tab takes it
    // to the list, which stays out of sight.
    void faceReadAsShown()
    {
        RunningClock clock(kClockAt100);
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const qint64 pid = PidOf(clock.Window());

        QStringList panelNames;
        int labelChanges = 0;
        for (const auto& [role, name] : AtspiSession::NameChanges(pid, 3)) {
            if (role == "panel" && !panelNames.contains(name))
                panelNames << name;
            labelChanges += role == "label";
        }
        QVERIFY2(panelNames.size() >= 2, qPrintable("the panel announced: " + panelNames.join(" | ")));
        QVERIFY(labelChanges >= 2); // the seconds' label announces its own text too
        for (const QString& name : panelNames)
            QVERIFY2(FaceError(name, "India", 5 * 60 + 30) <= 5, qPrintable(name));

        bool ok = false;
        AccessibleTree tree = WaitTree(
            pid, [](const AccessibleTree& t) { return !Find(t, "panel").isEmpty(); }, &ok);
        QVERIFY(ok);
        QVERIFY(Find(tree, "panel").first().Has("focused"));
        QVERIFY2(FaceError(Find(tree, "panel").first().name, "India", 5 * 60 + 30) <= 3,
                 qPrintable(Find(tree, "panel").first().name));

        // Tab (the list starts at its first row), then a row down: the second
        // zone, chosen out of sight.
        Type(clock, {"Tab", "Down"});
        // The zone's name changes at once, hour and minute with the next tick.
        tree = WaitTree(
            pid,
            [](const AccessibleTree& t) {
                const AccessibleTree panel = Find(t, "panel");
                return !panel.isEmpty() && FaceError(panel.first().name, "Newfoundland", -(3 * 60 + 30)) <= 3;
            },
            &ok);
        QVERIFY2(ok, qPrintable(Find(tree, "panel").value(0).name));
        const Accessible list = Find(tree, "list").first();
        QVERIFY2(list.Has("focused") && !list.showing(), qPrintable(list.states.join(',')));
        QVERIFY(!Find(tree, "panel").first().Has("focused"));

        Type(clock, {"alt+F4"});
        QVERIFY(clock.WaitExit());
    }

    // A reader opens each About link through its action, as a click does.
    void linksOpenFromTheirAction()
    {
        // The desktop's opener, replaced by one that notes what it is given.
        QTemporaryDir bin;
        const QString log = bin.filePath("opened.txt");
        QVERIFY(WriteFileBytes(bin.filePath("xdg-open"), "#!/bin/sh\necho \"$1\" >> '" + log.toUtf8() + "'\n"));
        QFile::setPermissions(bin.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        RunningClock clock(kClockAt100);
        qputenv("PATH", path);
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const qint64 pid = PidOf(clock.Window());

        QVERIFY(OpenMenuBy(clock, pid, "Menu"));
        TypeOn({"i"});
        QVERIFY(!clock.Dialog().isEmpty());

        const QString mailto = QString("mailto:%1?subject=Zorvane").arg(credits::kMail);
        QVERIFY(AtspiSession::DoAction(pid, "link", credits::kWebPage, "Press"));
        const QByteArray webPage = QByteArray(credits::kWebPage) + "\n";
        WaitUntil([&] { return ReadFileBytes(log) == webPage; });
        QCOMPARE(ReadFileBytes(log), webPage);
        QVERIFY(AtspiSession::DoAction(pid, "link", credits::kMail, "Press"));
        const QByteArray both = webPage + mailto.toUtf8() + "\n";
        WaitUntil([&] { return ReadFileBytes(log) == both; });
        QCOMPARE(ReadFileBytes(log), both);

        TypeOn({"Escape"});
        QVERIFY(WaitUntil([&] { return clock.FindDialog().isEmpty(); }));
        Type(clock, {"alt+F4"});
        QVERIFY(clock.WaitExit());
    }

private:
    std::optional<AtspiSession> bus_;
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EAccessibility, QApplication>(argc, argv);
}

#include "test_e2e_accessibility.moc"
