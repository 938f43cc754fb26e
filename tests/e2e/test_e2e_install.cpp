// The installed program as an ordinary user would meet it: installed into a
// prefix by root, run as the user nobody with a home of its own. The first
// start offers the starter zones, the choices go to the user's own file,
// the next start brings them back, and the installation is never written.
// The portable copy in a writable folder keeps its file beside it, whatever
// the folder's name.
#include <QApplication>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/close_oracle.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

constexpr uid_t kNobody = 65534;

// Every file below folder with its bytes and mode.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(path.toLocal8Bit().constData(), &st);
        files[path] = QByteArray::number(st.st_mode, 8) + " " + (it.fileInfo().isFile() ? ReadFileBytes(path) : "");
    }
    return files;
}

// As nobody, with the given home and no XDG_CONFIG_HOME: the default place.
QStringList AsUser(const QString& home)
{
    return {"env",           "-u", "XDG_CONFIG_HOME", "HOME=" + home, "setpriv", "--reuid=65534", "--regid=65534",
            "--clear-groups"};
}

QString Owned(const QString& folder)
{
    QDir().mkpath(folder);
    ::chown(folder.toLocal8Bit().constData(), kNobody, kNobody);
    return folder;
}

void Close(RunningClock& clock)
{
    QVERIFY(!clock.Window().isEmpty());
    clock.Signal(SIGTERM);
    QVERIFY2(clock.WaitExit(), "the close did not end cleanly (a message box, perhaps)");
}

void ChooseThirdZone(RunningClock& clock)
{
    const QPoint face = clock.Geo().client.center();
    Xdo({"mousemove", QString::number(face.x()), QString::number(face.y())});
    Xdo({"click", "3"});
    QVERIFY2(clock.WaitMenu(), "the menu did not open");
    Xdo({"key", "z"});
    QVERIFY(clock.WaitClientHeight(325));
    const QPoint row = clock.Geo().client.topLeft() + QPoint(60, 80 + 2 + 2 * 13 + 6);
    Xdo({"mousemove", QString::number(row.x()), QString::number(row.y())});
    Xdo({"click", "1"});
    QVERIFY(clock.WaitClientHeight(70));
}

void SwitchOffTitleBar(RunningClock& clock)
{
    const QPoint digits = clock.Geo().client.topLeft() + QPoint(60, 30);
    Xdo({"mousemove", QString::number(digits.x()), QString::number(digits.y())});
    Xdo({"click", "--repeat", "2", "--delay", "60", "1"});
    QVERIFY(clock.WaitOuterHeight(70)); // the frame's height is gone
}

QString HelpOf(const QString& program, const QStringList& runAs)
{
    QProcess p;
    p.start(runAs.first(), runAs.mid(1) + QStringList{program, "--help"});
    p.waitForFinished(Ms(kDeadline));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

class TestE2EInstall : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString prefix_;

private slots:
    void initTestCase()
    {
        ZORVANE_REQUIRE(IsRoot() && OnPath("setpriv"),
                        "needs root: the program is installed by root and run as the user nobody (setpriv)");
        ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
        prefix_ = dir_.filePath("prefix");
        QProcess install;
        install.setProcessChannelMode(QProcess::ForwardedChannels);
        install.start(ZORVANE_CMAKE, {"--install", ZORVANE_BUILD_DIR, "--prefix", prefix_});
        QVERIFY(install.waitForFinished(Ms(kLongDeadline)));
        QCOMPARE(install.exitCode(), 0);
        QCOMPARE(ReadFileBytes(prefix_ + "/share/zorvane/zorvane.INI"), ReadFileBytes(ZORVANE_STARTER_TABLE));
    }

    void installedForAUser()
    {
        const std::map<QString, QByteArray> installed = Snapshot(prefix_);
        const QString home = Owned(dir_.filePath("home-installed"));
        const QString userIni = home + "/.config/zorvane/zorvane.INI";
        const QString program = prefix_ + "/bin/zorvane";
        const QByteArray starter = ReadFileBytes(ZORVANE_STARTER_TABLE);
        QVERIFY(HelpOf(program, AsUser(home)).contains("Settings file: " + userIni));

        {
            RunningClock clock({}, prefix_ + "/bin", AsUser(home));
            QVERIFY(!clock.Window().isEmpty());
            QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
            ChooseThirdZone(clock);
            SwitchOffTitleBar(clock);
            Close(clock);
        }
        const QByteArray first = ReadFileBytes(userIni);
        QCOMPARE(first, ExpectedAfterClose(starter, first)); // the table, kept byte for byte
        QVERIFY(first.contains("\nArea=2\n"));
        QVERIFY(first.contains("\nTitleBar=0\n"));
        struct stat st {};
        QCOMPARE(::stat((home + "/.config/zorvane").toLocal8Bit().constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(st.st_uid, kNobody);

        {
            RunningClock clock({}, prefix_ + "/bin", AsUser(home));
            QVERIFY(!clock.Window().isEmpty());
            QVERIFY(clock.WaitOuterHeight(70)); // no title bar, as chosen
            Close(clock);
        }
        QCOMPARE(ReadFileBytes(userIni), first);
        QVERIFY(Snapshot(prefix_) == installed);
    }

    // Two clocks from one installed copy: the second takes a file of its own
    // beside the first's, opens beside it and says so; after both are closed
    // and started again each comes back with its own choices; a clock
    // killed outright leaves its file to the next start.
    void twoClocksEachKeepTheirOwn()
    {
        const QString home = Owned(dir_.filePath("home-two"));
        const QString first = home + "/.config/zorvane/zorvane.INI";
        const QString second = home + "/.config/zorvane/zorvane-2.INI";
        const QString bin = prefix_ + "/bin";
        const QByteArray starter = ReadFileBytes(ZORVANE_STARTER_TABLE);
        {
            RunningClock a({}, bin, AsUser(home));
            QVERIFY(a.WaitOuterSize(QSize(200, 95)));
            QVERIFY(a.WaitOuterPlace(QPoint(20, 20)));
            RunningClock b({}, bin, AsUser(home), {}, /*keepStderr=*/true);
            QVERIFY(!b.Window().isEmpty());
            QVERIFY(b.WaitOuterPlace(QPoint(52, 52))); // a little below and right of the first
            ChooseThirdZone(b);
            Xdo({"windowactivate", "--sync", a.Window()});
            SwitchOffTitleBar(a);
            Close(a);
            Close(b);
            QVERIFY(b.StandardError().contains("Settings file: " + second + " (" + first +
                                               " is kept by another running clock)\n"));
        }
        const QByteArray ownA = ReadFileBytes(first);
        const QByteArray ownB = ReadFileBytes(second);
        QCOMPARE(ownA, ExpectedAfterClose(starter, ownA));
        QCOMPARE(ownB, ExpectedAfterClose(starter, ownB)); // made from the first file, its table included
        QVERIFY(ownA.contains("\nTitleBar=0\n") && ownA.contains("\nArea=0\n"));
        QVERIFY(ownB.contains("\nTitleBar=1\n") && ownB.contains("\nArea=2\n"));
        QVERIFY(ownB.contains("[Settings]\nTop=52\nLeft=52\n"));

        {
            RunningClock a({}, bin, AsUser(home));
            QVERIFY(a.WaitOuterHeight(70)); // its own: no title bar
            RunningClock b({}, bin, AsUser(home));
            QVERIFY(b.WaitOuterSize(QSize(200, 95)));
            QVERIFY(b.WaitOuterPlace(QPoint(52, 52))); // its own place, not shifted again
            Close(a);
            Close(b);
        }
        QCOMPARE(ReadFileBytes(first), ownA);
        QCOMPARE(ReadFileBytes(second), ownB);

        {
            RunningClock killed({}, bin, AsUser(home));
            QVERIFY(!killed.Window().isEmpty());
            killed.Signal(SIGKILL);
            QVERIFY(killed.WaitEnded());
            RunningClock next({}, bin, AsUser(home), {}, /*keepStderr=*/true);
            QVERIFY(next.WaitOuterHeight(70)); // the first file's choices
            Close(next);
            QVERIFY(!next.StandardError().contains("Settings file:"));
        }
        QVERIFY(!QFileInfo::exists(home + "/.config/zorvane/zorvane-3.INI"));
        QCOMPARE(ReadFileBytes(first), ownA);
    }

    // --settings FILE: a clock on that file, made at its first save from the
    // starter table; --help names it.
    void settingsOption()
    {
        const QString home = Owned(dir_.filePath("home-option"));
        const QString chosen = Owned(home + "/clocks") + "/tokyo.INI";
        const QString program = prefix_ + "/bin/zorvane";
        QProcess help;
        help.start(AsUser(home).first(), AsUser(home).mid(1) + QStringList{program, "--settings", chosen, "--help"});
        QVERIFY(help.waitForFinished(Ms(kDeadline)));
        QVERIFY(QString::fromLocal8Bit(help.readAllStandardOutput()).contains("Settings file: " + chosen + "\n"));
        {
            RunningClock clock({}, prefix_ + "/bin", AsUser(home), {"--settings", chosen});
            QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
            SwitchOffTitleBar(clock);
            Close(clock);
        }
        const QByteArray own = ReadFileBytes(chosen);
        QCOMPARE(own, ExpectedAfterClose(ReadFileBytes(ZORVANE_STARTER_TABLE), own));
        QVERIFY(own.contains("\nTitleBar=0\n"));
        QVERIFY(!QFileInfo::exists(home + "/.config"));
    }

    // A copy in a folder of the user's keeps its file beside it, and starts
    // with the defaults and no zones when there is none.
    void portableCopyUnchanged()
    {
        const QString folder = Owned(dir_.filePath("portable"));
        QVERIFY(QFile::copy(ZORVANE_BINARY, folder + "/zorvane"));
        const QString home = Owned(dir_.filePath("home-portable"));
        QVERIFY(HelpOf(folder + "/zorvane", AsUser(home)).contains("Settings file: " + folder + "/zorvane.INI\n"));
        {
            RunningClock clock({}, folder, AsUser(home));
            QVERIFY(clock.WaitOuterSize(QSize(200, 95)));
            SwitchOffTitleBar(clock);
            Close(clock);
            QCOMPARE(clock.Ini(), QByteArray("[Settings]\nTop=20\nLeft=20\nOnTop=0\nTitleBar=0\nAppearance=0\n"
                                             "[Timezone]\nArea=0\n[Colors]\nBackground=16776960\nText=0\n"));
        }
        QVERIFY(!QFileInfo::exists(home + "/.config"));
    }

    // File names are bytes: a copy in a folder named in Latin-1 (not UTF-8)
    // reads and writes its own file there, and no stray file elsewhere.
    void portableCopyInALatin1Folder()
    {
        const std::string parent = dir_.filePath("latin1").toStdString();
        const std::string folder = parent + "/J\xf6rg";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(ZORVANE_BINARY, folder + "/zorvane");
        const QByteArray before = "[TimeZoneTable]\nTotal=1\n0=+05 50 India\n[Timezone]\nArea=0\n";
        std::ofstream(folder + "/zorvane.INI", std::ios::binary) << before.toStdString();
        const auto bytesOf = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
        };
        // QProcess takes text, so a shell spells the folder's byte.
        const QStringList viaShell = {"sh", "-c", R"(exec "$(dirname "$1")/J$(printf '\366')rg/zorvane")", "sh"};
        {
            RunningClock clock({}, QString::fromStdString(parent), viaShell);
            QVERIFY(!clock.Window().isEmpty());
            QVERIFY(clock.WaitOuterSize(QSize(200, 95))); // opened as the defaults say
            Close(clock);
        }
        const QByteArray after = bytesOf(folder + "/zorvane.INI");
        QCOMPARE(after, ExpectedAfterClose(before, after));
        QVERIFY(after != before);
        QVERIFY(!QFileInfo::exists(dir_.filePath("latin1/.INI")));
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/.INI"));
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EInstall, QApplication>(argc, argv);
}

#include "test_e2e_install.moc"
