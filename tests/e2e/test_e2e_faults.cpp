// Faults at close, through the real program: whatever stops the write, the
// user is told (where the write fails), the program ends, and the file on
// disk is the old one or the complete new one. A file beside the program
// that cannot be kept sends the choices to the user's own file instead.
#include <QApplication>
#include <QtTest>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/close_oracle.h"
#include "tests/support/desktop.h"
#include "tests/support/files.h"
#include "tests/support/running_clock.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kFile = "; mine\r\n[TimeZoneTable]\r\nTotal=2\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n"
                         "[Settings]\r\nTop=40\r\nLeft=50\r\n";
const QStringList kAsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};

ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
}

// Unmounts at the end of the scope, also when a check fails on the way.
struct Unmount {
    QByteArray folder;
    ~Unmount() { ::umount(folder.constData()); }
};

// A folder the program runs from, with its binary and settings file.
QString Prepare(const QString& folder, const QByteArray& ini)
{
    QDir().mkpath(folder);
    QFile::copy(ZORVANE_BINARY, folder + "/zorvane");
    if (!ini.isNull())
        WriteFileBytes(folder + "/zorvane.INI", ini);
    return folder;
}

// Ends the program: where the write is to fail, by the user's own close
// (E&xit), which shows the failure, and the message is answered; otherwise
// as the system does.
void CloseAndAnswer(RunningClock& clock, bool messageExpected)
{
    QVERIFY(!clock.Window().isEmpty());
    if (messageExpected) {
        QVERIFY(ChooseFromMenu(clock, "x"));
        QVERIFY2(clock.AnswerMessageBox(), "no message that the file cannot be written");
    } else {
        clock.Signal(SIGTERM);
    }
    QVERIFY(clock.WaitExit());
}

} // namespace

class TestE2EFaults : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { ::chmod(dir_.path().toLocal8Bit().constData(), 0755); }

    // The folder takes no new file but the file is writable: written in place.
    void readOnlyFolderWritableFile()
    {
        ZORVANE_REQUIRE(IsRoot() && OnPath("setpriv"), "needs root and setpriv: runs the program as nobody");
        const QString folder = Prepare(dir_.filePath("ro-folder"), kFile);
        ::chown((folder + "/zorvane.INI").toLocal8Bit().constData(), 65534, 65534);
        const ino_t inode = Inode(folder + "/zorvane.INI");
        RunningClock clock({}, folder, kAsNobody);
        CloseAndAnswer(clock, false);
        const QByteArray after = clock.Ini();
        QCOMPARE(after, ExpectedAfterClose(kFile, after));
        QVERIFY(after != kFile);
        QCOMPARE(Inode(folder + "/zorvane.INI"), inode);
    }

    // Nowhere to write: the file beside cannot be kept and the per-user
    // folder (the test's, which nobody cannot write) takes no file either.
    void readOnlyFolderAndFile()
    {
        ZORVANE_REQUIRE(IsRoot() && OnPath("setpriv"), "needs root and setpriv: runs the program as nobody");
        const QString folder = Prepare(dir_.filePath("ro-both"), kFile);
        RunningClock clock({}, folder, kAsNobody);
        CloseAndAnswer(clock, true);
        QCOMPARE(clock.Ini(), kFile);
    }

    // A file beside the program that cannot be kept, or a folder in its
    // place, is left alone: the choices go to the user's own file, which
    // starts as the bytes that were read.
    void readOnlyFile()
    {
        const QString folder = Prepare(dir_.filePath("ro-file"), kFile);
        ::chmod((folder + "/zorvane.INI").toLocal8Bit().constData(), 0444);
        RunningClock clock({}, folder);
        CloseAndAnswer(clock, false);
        QCOMPARE(clock.Ini(), kFile);
        const QByteArray user = ReadFileBytes(clock.UserIniPath());
        QCOMPARE(user, ExpectedAfterClose(kFile, user));
    }

    void folderInPlaceOfTheFile()
    {
        const QString folder = Prepare(dir_.filePath("dir-in-place"), {});
        QVERIFY(QDir().mkpath(folder + "/zorvane.INI"));
        RunningClock clock({}, folder);
        CloseAndAnswer(clock, false);
        QVERIFY(QFileInfo(folder + "/zorvane.INI").isDir());
        const QByteArray user = ReadFileBytes(clock.UserIniPath());
        QCOMPARE(user, ExpectedAfterClose({}, user));
    }

    // The user's file is a folder: the close says it cannot write there and
    // touches neither that folder nor the file beside the program.
    void folderInPlaceOfTheUserFile()
    {
        const QString folder = Prepare(dir_.filePath("user-dir"), kFile);
        ::chmod((folder + "/zorvane.INI").toLocal8Bit().constData(), 0444);
        RunningClock clock({}, folder);
        QVERIFY(QDir().mkpath(clock.UserIniPath()));
        CloseAndAnswer(clock, true);
        QCOMPARE(clock.Ini(), kFile);
        QVERIFY(QFileInfo(clock.UserIniPath()).isDir());
    }

    void diskFull()
    {
        const QString folder = dir_.filePath("full");
        QDir().mkpath(folder);
        const qint64 binary = QFileInfo(ZORVANE_BINARY).size();
        const QByteArray size = QByteArray::number((binary + 64 * 1024) / 1024) + "k";
        ZORVANE_REQUIRE(IsRoot(), "needs root: mounts a small tmpfs");
        const bool mounted = ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0,
                                     ("size=" + size).constData()) == 0;
        ZORVANE_REQUIRE(mounted, "cannot mount a small tmpfs here");
        const Unmount unmount{folder.toLocal8Bit()};
        Prepare(folder, kFile);
        // Fill what is left, so no new file can be written.
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {}
        filler.close();
        {
            RunningClock clock({}, folder);
            CloseAndAnswer(clock, true);
            QCOMPARE(clock.Ini(), kFile);
        }
    }

    void symbolicLink()
    {
        const QString folder = Prepare(dir_.filePath("linked"), {});
        const QString target = dir_.filePath("elsewhere.INI");
        QVERIFY(WriteFileBytes(target, kFile));
        QVERIFY(QFile::link(target, folder + "/zorvane.INI"));
        RunningClock clock({}, folder);
        CloseAndAnswer(clock, false);
        QVERIFY(QFileInfo(folder + "/zorvane.INI").isSymLink());
        const QByteArray after = ReadFileBytes(target);
        QCOMPARE(after, ExpectedAfterClose(kFile, after));
        QVERIFY(after != kFile);
    }

    // Two copies from one folder: the second keeps a file of its own beside
    // the first's, made from it, and opens beside it; each close leaves its
    // own file complete and the other's as it was.
    void twoCopies()
    {
        const QString folder = Prepare(dir_.filePath("two"), kFile);
        RunningClock first({}, folder);
        QVERIFY(first.WaitOuterSize(QSize(200, 95)));
        RunningClock second({}, folder);
        QVERIFY(!second.Window().isEmpty());
        QVERIFY(second.WaitOuterPlace(QPoint(50 + 32, 40 + 32)));
        const QPoint digits = second.Geo().client.topLeft() + QPoint(60, 30);
        Xdo({"mousemove", QString::number(digits.x()), QString::number(digits.y())});
        Xdo({"click", "--repeat", "2", "--delay", "60", "1"}); // the title bar goes, in the second
        QVERIFY(second.WaitOuterSize(QSize(200, 70)));
        CloseAndAnswer(first, false);
        const QByteArray afterFirst = ReadFileBytes(folder + "/zorvane.INI");
        QCOMPARE(afterFirst, ExpectedAfterClose(kFile, afterFirst));
        QVERIFY(afterFirst.contains("\r\nTitleBar=1\r\n"));
        CloseAndAnswer(second, false);
        QCOMPARE(ReadFileBytes(folder + "/zorvane.INI"), afterFirst);
        const QByteArray own = ReadFileBytes(folder + "/zorvane-2.INI");
        QCOMPARE(own, ExpectedAfterClose(kFile, own));
        QVERIFY(own.contains("\r\nTop=72\r\nLeft=82\r\n"));
        QVERIFY(own.contains("\r\nTitleBar=0\r\n"));
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EFaults, QApplication>(argc, argv);
}

#include "test_e2e_faults.moc"
