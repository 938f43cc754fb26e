// The settings file on disk: defaults, the orders of reading and writing,
// and a close that keeps every byte it does not own.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "file_store.h"
#include "settings_file.h"
#include "settings_keys.h"
#include "support/files.h"

using namespace zorvane;
using zorvane::testing::ReadFileBytes;
using zorvane::testing::WriteFileBytes;

namespace {

// Answers each question with the caller's default and notes its name, so a test can see the order
// in which ReadSettings asks. The list is mutable because the reading methods are const.
class RecordingReader : public ProfileReader {
public:
    mutable QStringList asked;
    std::string ReadString(std::string_view s, std::string_view k, std::string_view d) const override
    {
        asked << QString::fromUtf8(s.data(), s.size()) + "/" + QString::fromUtf8(k.data(), k.size());
        return std::string(d);
    }
    std::int32_t ReadInteger(std::string_view s, std::string_view k, std::int32_t d) const override
    {
        ReadString(s, k, "");
        return d;
    }
};

// Each value differs from its default in missingFileGivesDefaults, so a setting that is not
// written cannot pass for one that is.
SavedSettings SomeClose()
{
    SavedSettings c;
    c.top = 16;
    c.left = -300;
    c.onTop = true;
    c.titleBar = false;
    c.appearance = 3;
    c.area = 2;
    c.background = 0x00FF00;
    c.text = 255;
    return c;
}

// What SomeClose leaves in a new file: TitleBar comes before Appearance, flags are 1 and 0, and
// colours are decimal, so 0x00FF00 appears as 65280.
const QByteArray kClosedFresh = "[Settings]\nTop=16\nLeft=-300\nOnTop=1\nTitleBar=0\nAppearance=3\n"
                                "[Timezone]\nArea=2\n[Colors]\nBackground=65280\nText=255\n";

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The tests share one temporary folder, so each uses file names of its own.
    QString Path(const char* name) const { return dir_.filePath(name); }

private slots:
    void missingFileGivesDefaults()
    {
        SettingsFile file(Path("missing.INI").toStdString());
        int loads = 0;
        const SavedSettings s = ReadSettings(file, [&](const ProfileReader&) { ++loads; });
        // The zone loader is called even when there is no file, and just once.
        QCOMPARE(loads, 1);
        QCOMPARE(s.top, 20);
        QCOMPARE(s.left, 20);
        QCOMPARE(s.onTop, false);
        QCOMPARE(s.area, 0);
        QCOMPARE(s.background, 0xFFFF00);
        QCOMPARE(s.text, 0);
        QCOMPARE(s.appearance, std::uint8_t{0});
        QCOMPARE(s.titleBar, true);
    }

    void valuesAreConverted()
    {
        // Three values are out of form: 10px is no number, so Left gets its default 20; OnTop=2
        // does not count as on; Appearance keeps the low byte of 261, and 261 - 256 is 5.
        QVERIFY(WriteFileBytes(Path("v.INI"), "[Settings]\nTop=0x10\nLeft=10px\nOnTop=2\nAppearance=261\nTitleBar=0\n"
                                              "[Colors]\nBackground=0x80000005\n"));
        SettingsFile file(Path("v.INI").toStdString());
        const SavedSettings s = ReadSettings(file, [](const ProfileReader&) {});
        QCOMPARE(s.top, 16);
        QCOMPARE(s.left, 20);
        QCOMPARE(s.onTop, false);
        QCOMPARE(s.appearance, std::uint8_t{5});
        QCOMPARE(s.titleBar, false);
        QCOMPARE(s.background, static_cast<int>(0x80000005u));
    }

    void readOrder()
    {
        RecordingReader reader;
        // The callback writes to the same list, which shows its place among the reads: after
        // Appearance and before TitleBar.
        ReadSettings(reader, [&](const ProfileReader&) { reader.asked << "zones"; });
        QCOMPARE(reader.asked, QStringList({"Settings/Top", "Settings/Left", "Settings/OnTop", "Timezone/Area",
                                            "Colors/Background", "Colors/Text", "Settings/Appearance", "zones",
                                            "Settings/TitleBar"}));
    }

    // A new file shows the order of the writes.
    void closeCreatesFileInWriteOrder()
    {
        SettingsFile file(Path("new.INI").toStdString());
        WriteSettings(file, SomeClose());
        file.Commit();
        QCOMPARE(ReadFileBytes(Path("new.INI")), kClosedFresh);
    }

    void closeKeepsEverythingElse()
    {
        const QByteArray before = "; my zones\r\n[TimeZoneTable]\r\nTotal=2\r\n0=+01 00 Z\xFCrich\r\n"
                                  "1=-03 50 St. John's\r\n\r\n[Settings]\r\nTop = 5 \r\nExtra=keep\r\n\r\n"
                                  "[Colors]\r\nText=\"0\"\r\n[Mine]\r\nx=y";
        // Top changes inside its line and keeps its blanks. The four missing keys follow
        // Extra=keep, before the empty line. Background joins the end of [Colors], and [Timezone],
        // which the file lacks, goes last, after a break is added to x=y. The FC byte of the zone
        // name stays as it is.
        const QByteArray after = "; my zones\r\n[TimeZoneTable]\r\nTotal=2\r\n0=+01 00 Z\xFCrich\r\n"
                                 "1=-03 50 St. John's\r\n\r\n[Settings]\r\nTop = 16 \r\nExtra=keep\r\n"
                                 "Left=-300\r\nOnTop=1\r\nTitleBar=0\r\nAppearance=3\r\n\r\n"
                                 "[Colors]\r\nText=255\r\nBackground=65280\r\n[Mine]\r\nx=y\r\n"
                                 "[Timezone]\r\nArea=2\r\n";
        QVERIFY(WriteFileBytes(Path("keep.INI"), before));
        SettingsFile file(Path("keep.INI").toStdString());
        WriteSettings(file, SomeClose());
        file.Commit();
        QCOMPARE(ReadFileBytes(Path("keep.INI")), after);
    }

    void unchangedFileIsNotRewritten()
    {
        QVERIFY(WriteFileBytes(Path("same.INI"), kClosedFresh));
        struct stat before {};
        ::stat(Path("same.INI").toLocal8Bit().constData(), &before);
        SettingsFile file(Path("same.INI").toStdString());
        WriteSettings(file, SomeClose());
        file.Commit();
        struct stat after {};
        ::stat(Path("same.INI").toLocal8Bit().constData(), &after);
        // Both checks are needed: replacing the file by a new one changes the inode, and writing
        // into the old one changes its time.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    void replacementKeepsPermissionsAndLinks()
    {
        QVERIFY(WriteFileBytes(Path("real.INI"), "[Settings]\nTop=1\n"));
        ::chmod(Path("real.INI").toLocal8Bit().constData(), 0640);
        // A plain rename over the link would turn it into an ordinary file, and a newly made file
        // would not get 0640 by itself; the link, its target's content and the mode are each
        // checked below.
        QVERIFY(QFile::link(Path("real.INI"), Path("link.INI")));
        QVERIFY(ReplaceFileContents(Path("link.INI").toStdString(), "[Settings]\nTop=2\n"));
        QVERIFY(QFileInfo(Path("link.INI")).isSymLink());
        QCOMPARE(ReadFileBytes(Path("real.INI")), QByteArray("[Settings]\nTop=2\n"));
        struct stat st {};
        ::stat(Path("real.INI").toLocal8Bit().constData(), &st);
        QCOMPARE(st.st_mode & 07777, 0640u);
        // No temporary file is left beside it.
        const QStringList left = QDir(dir_.path()).entryList(QDir::Hidden | QDir::Files | QDir::System);
        // The filter looks for a name with .real.INI. in it; such a name starts with a dot, so the
        // listing above must include hidden files.
        QCOMPARE(left.filter(".real.INI."), QStringList());
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // A rename over a file needs write permission on its folder, not on the file, so refusing
        // a file with mode 0444 does not come by itself.
        QTest::newRow("read-only file") << "ro.INI" << "readonly";
        QTest::newRow("folder in its place") << "dir.INI" << "folder";
        QTest::newRow("missing folder") << "nowhere/x.INI" << "missing";
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const QString path = Path(qPrintable(name));
        const QByteArray old = "[TimeZoneTable]\nTotal=1\n0=+01 00 Mine\n";
        if (kind == "readonly") {
            QVERIFY(WriteFileBytes(path, old));
            ::chmod(path.toLocal8Bit().constData(), 0444);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        SettingsFile file(path.toStdString());
        // Reading does not fail in these three cases: a file with no Settings section, a folder
        // and a missing file each give the default. The error comes later, from Commit.
        QCOMPARE(file.ReadInteger("Settings", "Top", 20), 20);
        WriteSettings(file, SomeClose());
        try {
            file.Commit();
            QFAIL("the write did not fail");
        } catch (const SettingsWriteError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), "nach " + path + " kann nicht geschrieben werden");
        }
        if (kind == "readonly")
            QCOMPARE(ReadFileBytes(path), old);
        if (kind == "folder")
            QVERIFY(QFileInfo(path).isDir());
    }

    void iniPath_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("ini");
        QTest::newRow("no extension") << "/opt/zorvane/zorvane" << "/opt/zorvane/zorvane.INI";
        QTest::newRow("extension") << "C:\\Tools\\Clock.exe" << "C:\\Tools\\Clock.INI";
        QTest::newRow("last dot") << "/a/b.c.exe" << "/a/b.c.INI";
        // The dot is looked for in the last part of the path; taking the one in a.b would give
        // /a.INI.
        QTest::newRow("dot in folder only") << "/a.b/clock" << "/a.b/clock.INI";
        const QString deep = "/" + QString(120, 'd') + "/clock.exe";
        // The path has 131 characters: a slash, 120 times d, and /clock.exe. None of the folder
        // name may be lost when the extension is exchanged.
        QTest::newRow("long path kept whole") << deep << "/" + QString(120, 'd') + "/clock.INI";
    }
    void iniPath()
    {
        QFETCH(QString, exe);
        QFETCH(QString, ini);
        QCOMPARE(QString::fromStdString(MakeIniPath(exe.toStdString())), ini);
    }
};

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
