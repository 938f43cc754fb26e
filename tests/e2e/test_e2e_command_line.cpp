// The real program's command line, in a terminal with no display: the
// help and the version answer, a line it does not take and a display that
// is not there each end it with one plain message and its exit status.
#include <QtTest>

#include <QProcess>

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
    void unknownOptionIsAnErrorWithTheUsage()
    {
        const Run run = RunProgram({"--bogus"}, WithDisplay(FreeDisplay()));
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString("zorvane: unrecognized option '--bogus'\nUsage: zorvane [OPTION]...\n"
                                  "Try 'zorvane --help' for more information.\n"));
    }

    void noDisplayIsOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("unset") << QString() << "zorvane: cannot open display: DISPLAY is not set\n";
        const QString free = FreeDisplay();
        QTest::newRow("wrong") << free << "zorvane: cannot open display '" + free + "'\n";
    }
    void noDisplayIsOneLine()
    {
        QFETCH(QString, display);
        QFETCH(QString, said);
        const Run run = RunProgram({}, WithDisplay(display));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, said);
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestE2ECommandLine)
#include "test_e2e_command_line.moc"
