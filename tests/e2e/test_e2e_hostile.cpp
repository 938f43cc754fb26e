// Hostile settings files through the real program: for each, the clock
// starts, shows a window, keeps ticking, and at its close writes its eight
// values and leaves every other byte of the file as it was.
#include <QApplication>
#include <QRandomGenerator>
#include <QtTest>

#include "tests/support/close_oracle.h"
#include "tests/support/running_clock.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

// Its lines end in CRLF, while many rows below put LF text before it, so those files mix both
// endings and the close has to keep each as it was.
const QByteArray kZones = "[TimeZoneTable]\r\nTotal=3\r\n0=+05 50 India\r\n1=-03 50 Newfoundland\r\n2=+09 75 Eucla\r\n";

// Gives the same bytes for the same seed, so a failure can be repeated. bounded(256) yields 0 to
// 255, so NUL, CR, LF and bracket bytes may all turn up.
QByteArray Garbage(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

// Appends whole lines until size is reached, so the result may run past it by less than one line.
// The reserve counts that extra line, which spares the loop any regrowth. For 50 << 20 that means
// at least 52428800 bytes.
QByteArray BigFile(qsizetype size)
{
    QByteArray file = kZones + "[Notes]\r\n";
    const QByteArray line = "; a long diary of zones and times, kept by hand over the years\r\n";
    file.reserve(size + line.size());
    while (file.size() < size)
        file += line;
    return file;
}

// Writes 460 entries, numbered 0 to 459, whatever total claims, so the count can be far too large,
// negative or no number at all while the entries themselves stay well formed.
QByteArray ManyZones(const QByteArray& total)
{
    QByteArray file = "[TimeZoneTable]\nTotal=" + total + "\n";
    for (int i = 0; i < 460; ++i)
        file += QByteArray::number(i) + "=+01 00 Zone " + QByteArray::number(i) + "\n";
    return file;
}

} // namespace

class TestE2EHostile : public QObject {
    Q_OBJECT
private slots:
    // Each row is one whole run of hostileFiles with a clock of its own. The errorBox column must
    // be true just where the start-up stops at a message box, for the test answers the box before
    // it looks for the window.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("errorBox"); // the list-index error at start-up
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("binary garbage") << Garbage(4096, 7) << false;
        // The length is passed because a QByteArray made from a bare pointer would end at the
        // first NUL. The literal is split after \0 so that the digit 0 behind it isn't read as
        // part of the octal escape.
        QTest::newRow("NUL in names and values")
            << QByteArray("[Settings]\nTop=4\0"
                          "0\n[TimeZoneTable]\nTotal=2\n0=+01 00 Na\0me\n1=+02\0 00 X\n[Sett\0ings]\nLeft=9\n",
                          78)
            << false;
        QTest::newRow("50 MB") << BigFile(50 << 20) << false;
        QTest::newRow("1 MB single line") << "[Settings]\nTop=" + QByteArray(1 << 20, '7') + "\n" + kZones << false;
        QTest::newRow("Total max") << ManyZones("2147483647") << true;
        QTest::newRow("Total -1") << ManyZones("-1") << false;
        QTest::newRow("Total abc") << ManyZones("abc") << false;
        QTest::newRow("300-character names")
            << "[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+01 00 " + QByteArray(300, 'N') + "\n"
            << false;
        QTest::newRow("markup and controls")
            << QByteArray("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=2\n0=+01 00 <b>bold</b><img src=x> \x07\x1b[31m\n"
                          "1=+01 00 <script>x</script>\t\x01\n")
            << false;
        // Three kinds of broken sequence: C3 followed by 28, which is no continuation byte; FF and
        // FE, which UTF-8 never uses; and E2 82, a three-byte character cut short by the line's
        // end.
        QTest::newRow("invalid UTF-8")
            << QByteArray("[Timezone]\nArea=0\n[TimeZoneTable]\nTotal=1\n0=+01 00 \xC3\x28 \xFF\xFE \xE2\x82\n")
            << false;
        QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + kZones + "[Settings]\r\nTop=50\r\n" << false;
        QTest::newRow("CRLF and LF mixed")
            << QByteArray("[Settings]\r\nTop=50\nLeft=60\r\n\n[Colors]\nText=255\r\n") + kZones << false;
        QTest::newRow("duplicates")
            << QByteArray("[Settings]\nTop=50\nTop=70\n[settings]\nLeft=3\n[Timezone]\nArea=1\n[TIMEZONE]\nArea=2\n") +
                   kZones
            << false;
        // kZones has entries 0 to 2, so this Area and the three after it name no entry of the
        // table.
        QTest::newRow("Area -1") << "[Timezone]\nArea=-1\n" + kZones << false;
        QTest::newRow("Area 450") << "[Timezone]\nArea=450\n" + kZones << false;
        QTest::newRow("Area 451") << "[Timezone]\nArea=451\n" + kZones << false;
        QTest::newRow("Area max") << "[Timezone]\nArea=2147483647\n" + kZones << false;
        QTest::newRow("colors out of range")
            << QByteArray("[Colors]\nBackground=0x7FFFFFFF\nText=-1\n") + kZones << false;
        QTest::newRow("far off screen") << QByteArray("[Settings]\nTop=100000\nLeft=-100000\n") + kZones << false;
        QTest::newRow("Appearance 261") << QByteArray("[Settings]\nAppearance=261\n") + kZones << false;
        QTest::newRow("face out of range")
            << QByteArray("[Face]\nSize=99999\nHours=-12\nSeconds=\x01\nDate=0x\n") + kZones << false;
        QTest::newRow("face past the largest size") << QByteArray("[Face]\r\nSize=801\r\nDate=1\r\n") + kZones << false;
        QTest::newRow("face smallest, 12 hours")
            << QByteArray("[Timezone]\nArea=1\n[Face]\nSize=50\nHours=12\n") + kZones << false;
        // Against a table of three entries, 99 and -1 lie outside it and abc is no number, while
        // 3=0 is a plain valid entry among them.
        QTest::newRow("places out of range")
            << QByteArray("[Timezone]\nArea=0\n[MorePlaces]\nTotal=5\n0=99\n1=-1\n2=0x1\n3=0\n4=abc\n") + kZones
            << false;
        QTest::newRow("places Total 1000") << QByteArray("[MorePlaces]\nTotal=1000\n0=1\n1=2\n2=1\n") + kZones << false;
        QTest::newRow("places twice and Total -1")
            << QByteArray("[MorePlaces]\nTotal=-1\n0=1\n[MorePlaces]\nTotal=1\n0=2\n") + kZones << false;
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, errorBox);
        RunningClock clock(file);
        if (errorBox)
            QVERIFY(clock.AnswerMessageBox());
        QVERIFY(!clock.Window().isEmpty());
        const QRect outer = clock.Geo().outer();
        // Overlapping the screen is enough; the window needn't lie wholly inside it. The row with
        // Top=100000 and Left=-100000 fails here if its place is taken literally.
        QVERIFY2(QGuiApplication::primaryScreen()->geometry().intersects(outer), "the window is off screen");
        QVERIFY(clock.Ticks());
        // SIGTERM lets the clock close in its own way and save. The file may be read only after
        // WaitExit, since the values are written during that close.
        clock.Signal(SIGTERM);
        QVERIFY(clock.WaitExit());
        const QByteArray after = clock.Ini();
        QVERIFY(after == ExpectedAfterClose(file, after)); // no QCOMPARE: 50 MB would be printed
    }
};

// Takes the place of QTEST_MAIN: the helper is given the test and application types, and what it
// returns is the exit code.
int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EHostile, QApplication>(argc, argv);
}

#include "test_e2e_hostile.moc"
