// A day on a real desktop, under each common window manager and none: the
// clock is moved, kept on top while another program is used, its title bar
// switched by menu and double-click; it starts at high resolutions, raises
// its message boxes above everything, shows its colons with whatever font
// stands in for Arial, and shows itself on every start.
#include <QApplication>
#include <QDateTime>
#include <QtTest>
#include <sys/stat.h>

#include "tests/support/desktop.h"
#include "tests/support/face_ocr.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[TimeZoneTable]\r\nTotal=2\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n";
const QSize kTitled(200, 95);
const QSize kFrameless(200, 70);

// With its title bar the window is 95 high, or the frame's height and the
// clock's 70 where a taller title bar would cut the face.
QSize TitledSize(const QMargins& frame)
{
    return QSize(kTitled.width(), qMax(kTitled.height(), frame.top() + frame.bottom() + kFrameless.height()));
}

bool WaitTitled(RunningClock& clock)
{
    Geometry g;
    const bool titled = WaitUntil([&] {
        g = clock.Geo();
        return !g.frame.isNull() && g.outer().size() == TitledSize(g.frame);
    });
    if (!titled)
        qWarning() << "not titled: client" << g.client << "frame" << g.frame;
    return titled;
}

// Pressed on the title bar, moved and released: the place the window
// manager then lets the window settle at, or nothing when it did not
// follow or kept moving. A loaded compositor now and then misses the press
// of a drag, and a user whose window did not follow drags again.
std::optional<QPoint> DragByTitleBar(RunningClock& clock)
{
    constexpr int kSteps = 6, kTries = 3, kFarEnough = 250;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Geometry g = clock.Geo();
        const QPoint grip(g.outer().left() + 70, g.outer().top() + g.frame.top() / 2);
        MouseTo(grip);
        Xdo({"mousedown", "1"});
        for (int step = 1; step <= kSteps; ++step)
            MouseTo(grip + QPoint(50 * step, 100 * step / 3));
        const bool followed = WaitUntil([&] { return clock.Geo().outer().left() > kFarEnough; }, kRetryDeadline);
        Xdo({"mouseup", "1"});
        if (followed)
            return clock.WaitOuterStill();
        qWarning() << "drag" << attempt << "not followed: the window is at" << clock.Geo().outer().topLeft();
    }
    return std::nullopt;
}

// Another program's window over the whole place where the clock lies. A
// window manager that has only just announced itself may still miss a
// window mapped then (openbox leaves it unframed and unmapped), so a
// program whose window does not show is started again.
QString StartOtherProgram(std::unique_ptr<OtherProgram>& program)
{
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        program.reset();
        program = std::make_unique<OtherProgram>("xterm", QStringList{"-T", "other", "-geometry", "140x50+0+0"});
        if (const QString id = WindowNamed("other", kRetryDeadline); !id.isEmpty())
            return id;
    }
    return {};
}

// Makes the other program the active one, as a click on it would. With no
// window manager nothing keeps the clock above another window, so there the
// other program is left where it is.
bool Activate(const QString& id, bool managed)
{
    if (!managed)
        return true;
    Xdo({"windowactivate", id});
    return WaitUntil([&] { return ActiveWindow() == WindowNumber(id); });
}

// What the screen shows of the clock's place says the face is whole: the
// panel's color just inside the bevels at all four corners, digits in
// their band and the zone's name in the bottom one. A picture the
// compositor left from before a switch, squashed or cut, fails it.
QString FaceNotWhole(RunningClock& clock)
{
    constexpr int kInset = 7, kDigitsTop = 14, kDigitsBottom = 46, kNameBand = 20, kDark = 96;
    const QColor panel(Qt::cyan);
    QImage shot;
    const auto whole = [&] {
        shot = clock.Shot();
        if (shot.height() < kDigitsBottom + kNameBand)
            return false;
        const QRect inside = shot.rect().adjusted(kInset, kInset, -kInset, -kInset);
        for (const QPoint& p : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
            if (QColor(shot.pixel(p)) != panel)
                return false;
        const auto hasText = [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < kDark)
                        return true;
            return false;
        };
        return hasText(kDigitsTop, kDigitsBottom) && hasText(shot.height() - kNameBand, inside.bottom());
    };
    if (WaitUntil(whole))
        return {};
    return QString("the screen shows %1x%2 at the clock's place, not a whole face")
        .arg(shot.width())
        .arg(shot.height());
}

} // namespace

class TestE2EDesktop : public QObject {
    Q_OBJECT
private slots:
    // The same day under each window manager: a drag by the title bar, then
    // the title bar switched by menu and by double-click in turn, another
    // program activated after each switch; the clock always shows, on top,
    // where it was dragged, and the file keeps that place. KDE's managers
    // draw their first title bar late, so their day also starts without one.
    void aDayUnderEachWindowManager_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::addColumn<bool>("startTitled");
        for (const char* wm :
             {"openbox", "fluxbox", "icewm", "xfwm4", "mutter", "kwin", "mutter-wayland", "kwin-wayland", "none"})
            QTest::newRow(wm) << QString(wm) << true;
        for (const char* wm : {"kwin", "kwin-wayland"})
            QTest::newRow(qPrintable(QString("%1, no title bar at start").arg(wm))) << QString(wm) << false;
    }
    void aDayUnderEachWindowManager()
    {
        QFETCH(QString, wm);
        QFETCH(bool, startTitled);
        XSession session(wm.toStdString());
        QVERIFY2(session.ok(), "the window manager did not start");
        const bool managed = wm != "none";
        std::unique_ptr<OtherProgram> other;
        const QString otherId = StartOtherProgram(other);
        QVERIFY(!otherId.isEmpty());

        RunningClock clock("[Settings]\r\nTop=100\r\nLeft=100\r\nOnTop=1\r\nTitleBar=" +
                           QByteArray(startTitled ? "1" : "0") + "\r\n" + kZones);
        QVERIFY(Viewable(clock.Window()));
        QPoint place(100, 100);
        bool dragged = !managed;
        bool titleBar = startTitled;
        constexpr int kSwitches = 4;
        for (int i = 0; i <= kSwitches; ++i) {
            const QString which = i == 0 ? QString("at start") : QString("switch %1").arg(i);
            if (i > 0) {
                if (i % 2 == 1) {
                    QVERIFY(ChooseFromMenu(clock, "t"));
                } else {
                    MouseTo(clock.Geo().client.topLeft() + QPoint(60, 30));
                    Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
                }
                titleBar = !titleBar;
            }
            // Nothing draws a title bar without a window manager: the
            // window is the clock alone.
            QVERIFY2(titleBar && managed ? WaitTitled(clock) : clock.WaitOuterSize(kFrameless), qPrintable(which));
            if (titleBar && !dragged) {
                const std::optional<QPoint> settled = DragByTitleBar(clock);
                QVERIFY2(settled, "the window did not follow the drag, or kept moving after the release");
                place = *settled;
                dragged = true;
            }
            QVERIFY(Activate(otherId, managed));
            const QString id = clock.Window();
            QVERIFY2(Viewable(id), "the clock vanished");
            QVERIFY2(clock.WaitOuterPlace(place), qPrintable(which));
            // What the screen shows, not only the X window: the face whole.
            const QString notWhole = FaceNotWhole(clock);
            QVERIFY2(notWhole.isEmpty(), qPrintable(QString("%1: %2").arg(which, notWhole)));
            if (managed) {
                QVERIFY2(WaitUntil([&] { return StackedAbove(id, otherId); }), "the clock lies beneath");
                QVERIFY(HasState(id, "_NET_WM_STATE_ABOVE"));
            }
        }

        QVERIFY(ChooseFromMenu(clock, "x"));
        QVERIFY(clock.WaitExit());
        const QByteArray ini = clock.Ini();
        QVERIFY2(ini.startsWith("[Settings]\r\nTop=" + QByteArray::number(place.y()) +
                                "\r\nLeft=" + QByteArray::number(place.x()) +
                                "\r\nOnTop=1\r\nTitleBar=" + QByteArray(titleBar ? "1" : "0") + "\r\n"),
                 ini.constData());
    }

    // Top and Left are screen pixels whatever Qt's scaling: a place near the
    // bottom-right corner is kept, with and without a title bar, and the
    // clock is the design scaled by the screen.
    void highResolutionKeepsScreenPixels_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<QSize>("client"); // without a title bar
        QTest::newRow("120 dpi") << 120 << QPoint(1000, 880) << false << QSize(250, 88);
        QTest::newRow("120 dpi, title bar") << 120 << QPoint(1000, 880) << true << QSize();
        QTest::newRow("144 dpi") << 144 << QPoint(960, 870) << false << QSize(300, 105);
    }
    void highResolutionKeepsScreenPixels()
    {
        QFETCH(int, dpi);
        QFETCH(QPoint, place);
        QFETCH(bool, titleBar);
        QFETCH(QSize, client);
        XSession session("openbox", dpi);
        QVERIFY(session.ok());
        const QByteArray saved = "[Settings]\r\nTop=" + QByteArray::number(place.y()) +
                                 "\r\nLeft=" + QByteArray::number(place.x()) + "\r\n";
        RunningClock clock(saved + "TitleBar=" + QByteArray::number(titleBar) + "\r\n");
        QVERIFY(Viewable(clock.Window()));
        if (!titleBar)
            QVERIFY(WaitUntil([&] { return clock.Geo().client.size() == client; }));
        else
            QVERIFY(WaitUntil([&] { return clock.Geo().frame.top() > 0; }));
        // The window manager places the window in screen pixels, so the
        // place is exact even where Qt's scaled coordinates reach only
        // every fifth pixel.
        QPoint at;
        const bool placed = WaitUntil([&] {
            at = clock.Geo().outer().topLeft();
            return at == place;
        });
        QVERIFY2(placed, qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
        const QByteArray now = "[Settings]\r\nTop=" + QByteArray::number(at.y()) +
                               "\r\nLeft=" + QByteArray::number(at.x()) + "\r\n";
        QVERIFY2(clock.Ini().startsWith(now), clock.Ini().constData());
    }

    // Every message box that can come up while another program is active
    // opens above it and above the clock that stays on top, active, and is
    // answered by Enter alone.
    void messageBoxesAboveEverything_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("atClose");
        QTest::newRow("zone table too long, at start-up")
            << QByteArray("[Settings]\nOnTop=1\n[TimeZoneTable]\nTotal=451\n") << false;
        QTest::newRow("settings not writable, at a close through the window manager")
            << QByteArray("[Settings]\nOnTop=1\n") << true;
    }
    void messageBoxesAboveEverything()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, atClose);
        std::unique_ptr<OtherProgram> other;
        const QString otherId = StartOtherProgram(other);
        QVERIFY(!otherId.isEmpty());
        QVERIFY(Activate(otherId, true));

        // A folder and file the program may read but not write.
        QTemporaryDir dir;
        ::chmod(dir.path().toLocal8Bit().constData(), 0755);
        QFile::copy(ZORVANE_BINARY, dir.filePath("zorvane"));
        QVERIFY(WriteFileBytes(dir.filePath("zorvane.INI"), ini));
        RunningClock clock({}, dir.path(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        QString box = atClose ? QString() : clock.Dialog();
        QString clockId; // looked up while no box of the same name shows
        if (atClose) {
            clockId = clock.Window();
            QVERIFY(Viewable(clockId));
            QVERIFY(Activate(otherId, true));
            // The user's close, as a task bar's close asks it: a close the
            // system asks for (a signal) ends the clock without a box.
            Run("wmctrl", {"-i", "-c", clockId});
            box = clock.Dialog();
        }
        QVERIFY2(!box.isEmpty(), "no message box");
        QVERIFY2(WaitUntil([&] { return ActiveWindow() == WindowNumber(box); }), "the box is not active");
        QVERIFY(StackedAbove(box, otherId));
        if (atClose) {
            QVERIFY2(StackedAbove(box, clockId), "the box lies beneath the clock");
            // The clock gave up its place on top while its own box is open.
            QVERIFY(WaitUntil([&] { return !HasState(clockId, "_NET_WM_STATE_ABOVE"); }));
        }
        Xdo({"key", "Return"});
        if (atClose) {
            QVERIFY(clock.WaitExit());
            QCOMPARE(clock.Ini(), ini);
            return;
        }
        // Then the clock shows, on top again.
        const QString id = clock.Window();
        QVERIFY(Viewable(id));
        QVERIFY(WaitUntil([&] { return HasState(id, "_NET_WM_STATE_ABOVE"); }));
        QVERIFY(WaitUntil([&] { return StackedAbove(id, otherId); }));
    }

    // The face reads hh:mm:ss, the time it shows, with the fonts as
    // installed and with DejaVu alone standing in for Arial: read back from
    // a screenshot by OCR.
    void faceReadsWithAnyFont_data()
    {
        QTest::addColumn<bool>("dejaVuOnly");
        QTest::newRow("fonts as installed") << false;
        QTest::newRow("DejaVu only") << true;
    }
    void faceReadsWithAnyFont()
    {
        QFETCH(bool, dejaVuOnly);
        // DejaVu Sans as every desktop has it, without the condensed faces
        // some add, which would fit the face at any size.
        QTemporaryDir fonts;
        QVERIFY(QDir(fonts.path()).mkdir("dejavu"));
        for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            QVERIFY(QFile::link(QString("/usr/share/fonts/truetype/dejavu/") + face,
                                fonts.filePath(QString("dejavu/") + face)));
        const QString config = fonts.filePath("fonts.conf");
        QVERIFY(WriteFileBytes(config, "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" +
                                           fonts.filePath("dejavu").toUtf8() + "</dir>\n<cachedir>" +
                                           fonts.path().toUtf8() + "</cachedir>\n</fontconfig>\n"));
        EnvOverride fontConfig("FONTCONFIG_FILE", dejaVuOnly ? std::optional(config.toUtf8()) : std::nullopt);
        RunningClock clock("[Settings]\nTitleBar=0\n"); // no zones: the face shows UTC
        QVERIFY(clock.WaitOuterSize(kFrameless));
        QVERIFY(clock.Ticks());

        const QString misread = MisreadOfTheTime(clock);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
    }

    // The face shows itself again when another program's window over it
    // goes away, and in its new colors when the user picks a background.
    void faceRedrawnWhenUncoveredAndRecolored()
    {
        RunningClock clock("[Settings]\nTop=100\nLeft=100\nTitleBar=0\nOnTop=0\n");
        const QString clockId = clock.Window();
        QVERIFY(Viewable(clockId));
        QVERIFY(clock.WaitOuterPlace(QPoint(100, 100)));
        QVERIFY(clock.Ticks());
        {
            std::unique_ptr<OtherProgram> other;
            const QString otherId = StartOtherProgram(other); // over the whole clock
            QVERIFY(!otherId.isEmpty());
            QVERIFY(Activate(otherId, true));
            QVERIFY(WaitUntil([&] { return StackedAbove(otherId, clockId); }));
        }
        QVERIFY(WaitUntil([&] { return FindWindowNamed("other").isEmpty(); }));
        QString misread = MisreadOfTheTime(clock);
        QVERIFY2(misread.isEmpty(), qPrintable("uncovered: " + misread));

        // Color, Background: the color dialog, its HTML field by its key.
        const QPoint face = clock.Geo().client.center();
        Xdo({"mousemove", QString::number(face.x()), QString::number(face.y())});
        Xdo({"click", "3"});
        QVERIFY2(clock.WaitMenu(), "the menu did not open");
        Xdo({"key", "c", "b"});
        QVERIFY(!clock.Dialog().isEmpty());
        Xdo({"key", "alt+h", "ctrl+a"});
        Xdo({"type", "#ffff00"});
        Xdo({"key", "Return"});
        // The labels take the new color with the panel, not only when their
        // text next changes: the first shot with a yellow panel has yellow
        // seconds (their label's top row lies above the digits).
        const QColor yellow(255, 255, 0);
        const QPoint panelPoint(10, 8), secondsCorner(123, 17);
        QImage shot;
        QVERIFY(WaitUntil([&] {
            shot = clock.Shot();
            return QColor(shot.pixel(panelPoint)) == yellow;
        }));
        QCOMPARE(QColor(shot.pixel(secondsCorner)), yellow);
        misread = MisreadOfTheTime(clock);
        QVERIFY2(misread.isEmpty(), qPrintable("recolored: " + misread));
    }

    // Start, close, start again under each manager with each frame saved:
    // the window opens at the same visible top-left every time and the file
    // keeps it; no frame a manager draws makes it creep.
    void startsWhereItWasClosed_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::addColumn<bool>("titled");
        for (const char* wm :
             {"openbox", "fluxbox", "icewm", "xfwm4", "mutter", "kwin", "mutter-wayland", "kwin-wayland"})
            for (const bool titled : {false, true})
                QTest::newRow(qPrintable(QString("%1, %2").arg(wm, titled ? "title bar" : "no title bar")))
                    << QString(wm) << titled;
    }
    void startsWhereItWasClosed()
    {
        QFETCH(QString, wm);
        QFETCH(bool, titled);
        XSession session(wm.toStdString());
        QVERIFY2(session.ok(), "the window manager did not start");
        QTemporaryDir folder;
        const QByteArray ini = "[Settings]\r\nTop=210\r\nLeft=330\r\nOnTop=0\r\nTitleBar=" +
                               QByteArray(titled ? "1" : "0") + "\r\n" + kZones;
        for (int start = 0; start < 3; ++start) {
            const QString which = QString("start %1").arg(start);
            RunningClock clock(start == 0 ? ini : QByteArray(), folder.path());
            QVERIFY2(Viewable(clock.Window()), qPrintable(which));
            QVERIFY2(titled ? WaitTitled(clock) : clock.WaitOuterSize(kFrameless), qPrintable(which));
            QVERIFY2(clock.WaitOuterPlace(QPoint(330, 210)), qPrintable(which));
            QVERIFY(ChooseFromMenu(clock, "x"));
            QVERIFY(clock.WaitExit());
            const QByteArray saved = clock.Ini();
            QVERIFY2(saved.startsWith("[Settings]\r\nTop=210\r\nLeft=330\r\n"), saved.constData());
        }
    }

    // weston's window manager publishes no frame, keeps nothing on top and
    // places windows itself, in frames with a 32-px shadow: the client is
    // still the clock's size, with the title bar and without, and three
    // starts in a row open where the first did and keep the file's place.
    void westonKeepsThePlace_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("no title bar") << false;
        QTest::newRow("title bar") << true;
    }
    void westonKeepsThePlace()
    {
        QFETCH(bool, titled);
        XSession session("weston");
        QVERIFY2(session.ok(), "weston did not start");
        QTemporaryDir folder;
        const QByteArray ini = "[Settings]\r\nTop=210\r\nLeft=330\r\nOnTop=1\r\nTitleBar=" +
                               QByteArray(titled ? "1" : "0") + "\r\n" + kZones;
        std::optional<QPoint> first;
        for (int start = 0; start < 3; ++start) {
            const QString which = QString("start %1").arg(start);
            RunningClock clock(start == 0 ? ini : QByteArray(), folder.path());
            QVERIFY2(Viewable(clock.Window()), qPrintable(which));
            QRect client;
            const bool clockSized = WaitUntil([&] {
                client = clock.Geo().client;
                return client.width() == kFrameless.width() &&
                       (titled ? client.height() >= kFrameless.height() : client.height() == kFrameless.height());
            });
            QVERIFY2(clockSized,
                     qPrintable(which + QString(": client %1x%2").arg(client.width()).arg(client.height())));
            // weston maps a window at its own corner, already at its size,
            // and moves it only when the clock then asks: where it opens is
            // where it comes to rest.
            QVERIFY2(clock.WaitOuterStill(), qPrintable(which + ": the window kept moving"));
            client = clock.Geo().client;
            if (!first)
                first = client.topLeft();
            QCOMPARE(client.topLeft(), *first);
            clock.Signal(SIGTERM);
            QVERIFY(clock.WaitExit());
            QVERIFY2(clock.Ini().startsWith("[Settings]\r\nTop=210\r\nLeft=330\r\n"), clock.Ini().constData());
        }
    }

    // weston lays a window's new decoration out only when asked to: the
    // title bar switched by menu shows and goes again each time, with the
    // face whole, and without it the clock is back at its corner.
    void westonSwitchesTheTitleBar()
    {
        XSession session("weston");
        QVERIFY2(session.ok(), "weston did not start");
        RunningClock clock("[Settings]\r\nTop=210\r\nLeft=330\r\nOnTop=0\r\nTitleBar=0\r\n" + kZones);
        QVERIFY(Viewable(clock.Window()));
        QVERIFY(clock.WaitOuterSize(kFrameless));
        const QPoint corner = clock.Geo().client.topLeft();
        constexpr int kLeastTitleBar = 16;
        bool titled = false;
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(ChooseFromMenu(clock, "t"));
            titled = !titled;
            QRect client;
            const bool laidOut = WaitUntil([&] {
                client = clock.Geo().client;
                return titled ? client.width() == kFrameless.width() && client.height() > kFrameless.height() &&
                                    client.top() >= corner.y() + kLeastTitleBar
                              : client == QRect(corner, kFrameless);
            });
            QVERIFY2(laidOut, qPrintable(QString("switch %1: client %2x%3 at %4,%5")
                                             .arg(i)
                                             .arg(client.width())
                                             .arg(client.height())
                                             .arg(client.left())
                                             .arg(client.top())));
            const QString notWhole = FaceNotWhole(clock);
            QVERIFY2(notWhole.isEmpty(), qPrintable(QString("switch %1: %2").arg(i).arg(notWhole)));
        }
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
        QVERIFY2(clock.Ini().startsWith("[Settings]\r\nTop=210\r\nLeft=330\r\nOnTop=0\r\nTitleBar=0\r\n"),
                 clock.Ini().constData());
    }

    // Many fresh starts, each one shown where it was saved.
    void everyStartShows()
    {
        for (int i = 0; i < 8; ++i) {
            const bool titled = i % 2 == 0;
            RunningClock clock("[Settings]\nTop=210\nLeft=330\nOnTop=" + QByteArray::number(i / 2 % 2) +
                               "\nTitleBar=" + QByteArray::number(titled) + "\n");
            const QString id = clock.Window();
            QVERIFY2(Viewable(id), qPrintable(QString("start %1 not shown").arg(i)));
            QVERIFY(clock.WaitOuterSize(titled ? kTitled : kFrameless));
            QVERIFY(clock.WaitOuterPlace(QPoint(330, 210)));
            clock.Signal(SIGTERM);
            QVERIFY(clock.WaitExit());
        }
    }

    // Where a session has both Wayland and an X server the clock runs on X
    // (XWayland), which lets it place itself and stay on top; a platform the
    // user chose is kept. No compositor is needed to see the choice: the
    // Wayland display named here does not exist.
    void waylandSessionsRunOnX_data()
    {
        QTest::addColumn<QByteArray>("platform"); // empty: none chosen
        QTest::addColumn<bool>("onX");
        QTest::newRow("no platform chosen") << QByteArray() << true;
        QTest::newRow("the user's choice") << QByteArray("offscreen") << false;
    }
    void waylandSessionsRunOnX()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, onX);
        EnvOverride session("XDG_SESSION_TYPE", QByteArray("wayland"));
        EnvOverride wayland("WAYLAND_DISPLAY", QByteArray("wayland-zorvane-none"));
        EnvOverride chosen("QT_QPA_PLATFORM", platform.isEmpty() ? std::nullopt : std::optional(platform));
        RunningClock clock("[Settings]\nTitleBar=0\n");
        if (onX) {
            QVERIFY(Viewable(clock.Window()));
        } else {
            // Its lock is taken once the toolkit is up on its platform:
            // the chosen one, which puts no window on the X display.
            QVERIFY(clock.WaitSettingsLocked());
            QCOMPARE(clock.Platform(), QString(platform));
            QVERIFY(clock.Running());
            QVERIFY(Run("xdotool", {"search", "--pid", QString::number(clock.Pid())}).isEmpty());
        }
        QVERIFY(clock.WaitCatches(SIGTERM)); // the lock comes before the handler
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
    }

    // A session without a bus: the clock starts no bus of its own (the
    // D-Bus library would run dbus-launch when asked for the screen-reader
    // bus), and shows as always.
    void noBusStartedWithoutOne()
    {
        QTemporaryDir bin;
        const QString marker = bin.filePath("dbus-launch ran");
        const QString fake = bin.filePath("dbus-launch");
        WriteFileBytes(fake, "#!/bin/sh\ntouch \"" + marker.toUtf8() + "\"\nexit 1\n");
        QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EnvOverride path("PATH", (bin.path() + ":" + qEnvironmentVariable("PATH")).toLocal8Bit());
        EnvOverride bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        EnvOverride reader("AT_SPI_BUS_ADDRESS", std::nullopt);
        RunningClock clock("[Settings]\nTitleBar=0\n");
        QVERIFY(Viewable(clock.Window())); // the screen-reader bus was asked for before the window showed
        QVERIFY2(!QFile::exists(marker), "dbus-launch was run");
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EDesktop, QApplication>(argc, argv);
}

#include "test_e2e_desktop.moc"
