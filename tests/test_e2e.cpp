// The real program on a real X display with a window manager, used as a
// person would: where the window lands, how it stacks, what it shows, the
// menu, the zone list, the double-click, and the close from the frame.
#include <QtTest>

#include <QApplication>
#include <QProcess>
#include <QScreen>

#include <csignal>

#include "support/x_session.h"

using namespace zorvane::testing;

namespace {

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void Xdo(const QStringList& args)
{
    Run("xdotool", args);
}

struct Geometry {
    QRect client;
    QMargins frame;
    QRect outer() const { return client.marginsAdded(frame); }
};

// The real program, copied into a folder of its own with a settings file.
class RunningClock {
public:
    explicit RunningClock(const QByteArray& ini)
    {
        exe_ = dir_.filePath("zorvane");
        QFile::copy(ZORVANE_BINARY, exe_);
        if (!ini.isNull()) {
            QFile f(IniPath());
            f.open(QIODevice::WriteOnly);
            f.write(ini);
        }
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(exe_, {});
        process_.waitForStarted();
    }
    ~RunningClock()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    QString IniPath() const { return dir_.filePath("zorvane.INI"); }
    QByteArray Ini() const
    {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The program's visible main window, once mapped. Looked up each time:
    // a change of frame or stacking may give the window a new id.
    QString Window()
    {
        for (int i = 0; i < 100; ++i) {
            const QStringList ids = Run("xdotool", {"search", "--onlyvisible", "--pid",
                                                    QString::number(process_.processId()), "--name", "^Zorvane$"})
                                        .split('\n', Qt::SkipEmptyParts);
            for (const QString& id : ids) // the main window, not a tooltip or a menu
                if (Run("xwininfo", {"-id", id}).contains("Override Redirect State: no"))
                    return id;
            QTest::qWait(100);
        }
        return {};
    }

    Geometry Geo()
    {
        Geometry g;
        const QString id = Window();
        if (id.isEmpty())
            return g; // xwininfo without a window would wait for a click
        const QString info = Run("xwininfo", {"-id", id});
        auto field = [&](const QString& name) {
            const QRegularExpression re(name + ":\\s+(-?\\d+)");
            return re.match(info).captured(1).toInt();
        };
        g.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                         field("Height"));
        const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
        const QRegularExpression re("= (\\d+), (\\d+), (\\d+), (\\d+)");
        const auto m = re.match(extents);
        if (m.hasMatch())
            g.frame = QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                               m.captured(4).toInt());
        return g;
    }

    // Waits until the window's outer size is as asked (the window manager
    // answers asynchronously).
    bool WaitOuterSize(const QSize& size)
    {
        QRect last;
        for (int i = 0; i < 50; ++i) {
            last = Geo().outer();
            if (last.size() == size)
                return true;
            QTest::qWait(100);
        }
        qWarning("outer geometry %d,%d %dx%d", last.x(), last.y(), last.width(), last.height());
        return false;
    }

    bool OnTop()
    {
        return Run("xprop", {"-id", Window(), "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
    }

    QImage Shot()
    {
        const QRect c = Geo().client;
        return QGuiApplication::primaryScreen()->grabWindow(0, c.x(), c.y(), c.width(), c.height()).toImage();
    }

    // Ended by itself, cleanly (a sanitizer's report would change the code).
    bool WaitExit()
    {
        return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    void Signal(int sig) { ::kill(static_cast<pid_t>(process_.processId()), sig); }

private:
    QTemporaryDir dir_;
    QString exe_;
    QProcess process_;
};

const QByteArray kZones = "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                          "2=+09 75 Eucla\r\n; my own notes\r\n";

} // namespace

class TestE2E : public QObject {
    Q_OBJECT
private slots:
    void opensWhereSavedAndTicks()
    {
        RunningClock clock("[Settings]\r\nTop=150\r\nLeft=120\r\nOnTop=1\r\nTitleBar=1\r\nAppearance=1\r\n"
                           "[Colors]\r\nBackground=$00FF00\r\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const Geometry g = clock.Geo();
        QCOMPARE(g.outer().topLeft(), QPoint(120, 150));
        QVERIFY(g.frame.top() > 0); // a real title bar
        QVERIFY(clock.OnTop());

        const QImage first = clock.Shot();
        QCOMPARE(QColor(first.pixel(10, 8)), QColor(0, 255, 0)); // the saved background
        const QRect digits(40, 14, 120, 32);
        QImage later;
        for (int i = 0; i < 25 && (later.isNull() || later.copy(digits) == first.copy(digits)); ++i) {
            QTest::qWait(100);
            later = clock.Shot();
        }
        QVERIFY2(later.copy(digits) != first.copy(digits), "the seconds did not change");
    }

    void withoutTitleBarAndNormalStacking()
    {
        RunningClock clock("[Settings]\nTop=30\nLeft=40\nOnTop=0\nTitleBar=0\n");
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(40, 30));
        QCOMPARE(clock.Geo().frame, QMargins());
        QVERIFY(!clock.OnTop());
    }

    // Menu by mouse and keys, the zone list, the double-click and the close
    // from the window manager; the file then holds the choices and the zone
    // table exactly as it was.
    void usedLikeAPerson()
    {
        RunningClock clock("[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=1\r\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        const QPoint face = clock.Geo().client.center();
        auto moveTo = [](const QPoint& p) {
            Xdo({"mousemove", QString::number(p.x()), QString::number(p.y())});
        };

        // Right-click, then "Time Zone" by its key: the list opens.
        moveTo(face);
        Xdo({"click", "3"});
        QTest::qWait(400);
        Xdo({"key", "z"});
        QTRY_COMPARE_WITH_TIMEOUT(clock.Geo().client.height(), 325, 3000);

        // Click the third row (rows are 13 pixels high, the list at y 80).
        const Geometry open = clock.Geo();
        moveTo(open.client.topLeft() + QPoint(60, 80 + 2 + 2 * 13 + 6));
        Xdo({"click", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(clock.Geo().client.height(), 70, 3000);

        // "Always on Top" from the menu with the mouse: the menu opens
        // centered on the pointer, its first item just below it.
        moveTo(clock.Geo().client.center());
        Xdo({"click", "3"});
        QTest::qWait(400);
        moveTo(clock.Geo().client.center() + QPoint(0, 10));
        Xdo({"click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(clock.OnTop(), 3000);
        // Re-created at the same outer place and size.
        QVERIFY(clock.WaitOuterSize(QSize(202, 91))); // the clock-only client area plus the frame
        QCOMPARE(clock.Geo().outer().topLeft(), QPoint(100, 100));

        // Double-click the digits: the title bar goes, the outer top-left stays.
        const QPoint outerTopLeft = clock.Geo().outer().topLeft();
        moveTo(clock.Geo().client.topLeft() + QPoint(60, 30));
        Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
        QVERIFY(clock.WaitOuterSize(QSize(202, 70))); // the outer width is kept
        QCOMPARE(clock.Geo().outer().topLeft(), outerTopLeft);

        // Close from the window manager.
        Xdo({"windowactivate", "--sync", clock.Window()});
        Xdo({"key", "alt+F4"}); // openbox's close, through the keyboard as a person does it
        QVERIFY(clock.WaitExit());
        const QByteArray ini = clock.Ini();
        const QByteArray expected = "[Settings]\r\nTop=" + QByteArray::number(outerTopLeft.y()) +
                                    "\r\nLeft=" + QByteArray::number(outerTopLeft.x()) +
                                    "\r\nTitleBar=0\r\nOnTop=1\r\nAppearance=0\r\n" + kZones +
                                    "[Timezone]\r\nArea=2\r\n[Colors]\r\nBackground=16776960\r\nText=0\r\n";
        QCOMPARE(ini, expected);
    }

    // Told to end by the system, the clock saves as at a close.
    void savesWhenTerminated_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void savesWhenTerminated()
    {
        QFETCH(int, sig);
        RunningClock clock("[Settings]\nTop=60\nLeft=70\n" + kZones);
        QVERIFY(!clock.Window().isEmpty());
        QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
        Xdo({"mousemove", QString::number(clock.Geo().client.x() + 60), QString::number(clock.Geo().client.y() + 30)});
        Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
        QVERIFY(clock.WaitOuterSize(QSize(200, 70)));
        clock.Signal(sig);
        QVERIFY(clock.WaitExit());
        QCOMPARE(clock.Ini(), "[Settings]\nTop=60\nLeft=70\nOnTop=0\nTitleBar=0\nAppearance=0\n" + kZones +
                                  "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n");
    }
};

int main(int argc, char** argv)
{
    XSession session;
    if (!session.ok()) {
        std::fprintf(stderr, "no X display: Xvfb or openbox missing\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestE2E test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_e2e.moc"
