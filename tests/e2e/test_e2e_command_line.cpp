// The real program's command line, in a terminal with no display: the
// help and the version answer, a line it does not take and a display that
// is not there each end it with one plain message and its exit status.
#include <QProcess>
#include <QtTest>

#include "generated/zorvane_version.h"

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run RunProgram(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(ZORVANE_BINARY, args);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The X server as Qt would find it, with no Wayland to fall back on.
QProcessEnvironment WithDisplay(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    if (!display.isNull())
        env.insert("DISPLAY", display);
    return env;
}

// A display no X server holds: no socket and no lock of one.
QString FreeDisplay()
{
    int n = 229;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
        ++n;
    return QString(":%1").arg(n);
}

} // namespace

class TestE2ECommandLine : public QObject {
    Q_OBJECT
private slots:
    void versionNamesTheProgram()
    {
        const Run run = RunProgram({"--version"}, WithDisplay(QString()));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString("Zorvane " ZORVANE_VERSION "\n"));
        QCOMPARE(run.err, QString());
    }

    void helpListsTheOptions()
    {
        const Run run = RunProgram({"-h"}, WithDisplay(QString()));
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith("Usage: zorvane [OPTION]...\n"), qPrintable(run.out));
        for (const char* row : {"  -h, --help ", "      --version ", "      --settings=FILE ", "      --zones "})
            QVERIFY2(run.out.contains(row), qPrintable(run.out));
        QVERIFY2(run.out.contains("Settings file: "), qPrintable(run.out));
    }

    // Refused before any window, whatever display there is.
    void refusedLineIsAnErrorWithTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "unrecognized option '--bogus'";
        QTest::newRow("settings file named empty")
            << QStringList{"--settings", ""} << "option '--settings' requires an argument";
        QTest::newRow("settings folder") << QStringList{"--settings", QDir::tempPath() + "/"}
                                         << "option '--settings' needs a file, not a folder: '" + QDir::tempPath() +
                                                "/'";
    }
    void refusedLineIsAnErrorWithTheUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, why);
        const Run run = RunProgram(args, WithDisplay(FreeDisplay()));
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, "zorvane: " + why +
                              "\nUsage: zorvane [OPTION]...\n"
                              "Try 'zorvane --help' for more information.\n");
    }

    // A session saved with the toolkit's "-session ID" restarts the clock:
    // the line is taken, and only the display is missing here.
    void sessionIdIsTaken()
    {
        const Run run = RunProgram({"-session", "10d7c9e3a1"}, WithDisplay(QString()));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QString("zorvane: cannot open display: DISPLAY is not set\n"));
    }

    // No display, for every platform the toolkit may start on: one line
    // and status 1, never the toolkit's abort.
    void noDisplayIsOneLine_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("needsAbsent"); // a device that would give the platform a screen
        QTest::addColumn<QString>("said");
        QTest::newRow("unset") << QStringList() << QString() << "zorvane: cannot open display: DISPLAY is not set\n";
        const QString free = FreeDisplay();
        QTest::newRow("wrong") << QStringList{"DISPLAY=" + free} << QString()
                               << "zorvane: cannot open display '" + free + "'\n";
        QTest::newRow("Wayland's, not there")
            << QStringList{"WAYLAND_DISPLAY=wayland-77"} << QString() << "zorvane: cannot open display 'wayland-77'\n";
        QTest::newRow("Wayland named, none set") << QStringList{"QT_QPA_PLATFORM=wayland"} << QString()
                                                 << "zorvane: cannot open display (platform 'wayland')\n";
        QTest::newRow("a platform that is not there")
            << QStringList{"QT_QPA_PLATFORM=bogus"} << QString() << "zorvane: cannot open display (platform 'bogus')\n";
        QTest::newRow("EGL without a device") << QStringList{"QT_QPA_PLATFORM=eglfs"} << "/dev/dri"
                                              << "zorvane: cannot open display (platform 'eglfs')\n";
        QTest::newRow("framebuffer without one, no screen") << QStringList{"QT_QPA_PLATFORM=linuxfb"} << "/dev/fb0"
                                                            << "zorvane: cannot open display (platform 'linuxfb')\n";
    }
    void noDisplayIsOneLine()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, needsAbsent);
        QFETCH(QString, said);
        if (!needsAbsent.isEmpty() && QFileInfo::exists(needsAbsent))
            QSKIP("this machine has the device: the platform would start");
        QProcessEnvironment env = WithDisplay(QString());
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        const Run run = RunProgram({}, env);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, said);
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestE2ECommandLine)
#include "test_e2e_command_line.moc"
