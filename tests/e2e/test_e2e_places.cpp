// More places through the real program under a window manager: three
// places added by keyboard through the menu, the window grown by their rows
// with its corner kept, the rows as a screen reader reads them and as the
// screen shows them, and the places back after a restart.
#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>
#include <optional>

#include "tests/support/atspi_session.h"
#include "tests/support/running_clock.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_session.h"

using namespace zorvane::testing;

namespace {

const QByteArray kZones = "[Timezone]\r\nArea=0\r\n[TimeZoneTable]\r\nTotal=4\r\n0=+00 00 Reykjavik\r\n"
                          "1=+09 00 Tokyo\r\n2=+05 50 India\r\n3=-12 00 Baker\r\n";
constexpr int kRowHeight = 18;
// The zone list's first row, in the client area: the list's place, its
// edge, half a row.
constexpr QPoint kFirstRow(60, 80 + 2 + 6);
constexpr int kListRowHeight = 13;

struct Place {
    QString name;
    int offsetMinutes;
};
const QList<Place> kPlaces{{"Tokyo", 9 * 60}, {"India", 5 * 60 + 30}, {"Baker", -12 * 60}};

// A place's row as it reads at a UTC instant, beside Reykjavik's clock (UTC).
QString RowAt(const Place& place, const QDateTime& utc)
{
    const QDateTime there = utc.addSecs(place.offsetMinutes * 60);
    const qint64 days = utc.date().daysTo(there.date());
    QString row = place.name + ", " + there.toString("HH:mm");
    if (days != 0)
        row += QString(", %1%2 day%3").arg(days > 0 ? "+" : "").arg(days).arg(days == 1 || days == -1 ? "" : "s");
    return row;
}

// The rows' names as the reader finds them, in order.
QStringList RowNames(qint64 pid)
{
    QStringList names;
    for (const Accessible& a : Find(AtspiSession::Tree(pid, /*rows=*/false), "label"))
        if (a.name.contains(QRegularExpression("^\\w+, \\d\\d:\\d\\d")))
            names << a.name;
    return names;
}

// Each row reads as its place's time now (or a minute ago, at a change).
bool RowsRead(qint64 pid, int count)
{
    return WaitUntil([&] {
        const QStringList names = RowNames(pid);
        if (names.size() != count)
            return false;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < count; ++i)
            if (names[i] != RowAt(kPlaces[i], now) && names[i] != RowAt(kPlaces[i], now.addSecs(-60)))
                return false;
        return true;
    });
}

void Type(RunningClock& clock, const QStringList& keys)
{
    Xdo({"windowactivate", "--sync", clock.Window()});
    Xdo(QStringList{"key", "--delay", "150"} + keys);
}

// A row's name on the screen, by OCR of the row scaled up, dark on light.
QString ReadRowName(RunningClock& clock, int row, int clockHeight)
{
    constexpr int kScale = 4;
    const QImage shot = clock.Shot();
    const QImage strip = shot.copy(0, clockHeight + row * kRowHeight, shot.width() / 2, kRowHeight)
                             .convertToFormat(QImage::Format_Grayscale8)
                             .scaled(shot.width() / 2 * kScale, kRowHeight * kScale, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    QTemporaryDir dir;
    const QString png = dir.filePath("row.png");
    if (!strip.save(png))
        return {};
    return Run("tesseract", {png, "-", "--psm", "7"}).simplified();
}

} // namespace

class TestE2EPlaces : public QObject {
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

    void threePlacesByKeyboard_data()
    {
        QTest::addColumn<QString>("wm");
        QTest::addColumn<bool>("titleBar");
        for (const char* wm : {"openbox", "mutter"}) {
            QTest::newRow(qPrintable(QString("%1, title bar").arg(wm))) << QString(wm) << true;
            QTest::newRow(qPrintable(QString("%1, no title bar").arg(wm))) << QString(wm) << false;
        }
    }
    void threePlacesByKeyboard()
    {
        QFETCH(QString, wm);
        QFETCH(bool, titleBar);
        XSession session(wm.toStdString());
        QVERIFY2(session.ok(), "the window manager did not start");
        const QByteArray ini = "[Settings]\r\nTop=100\r\nLeft=100\r\nTitleBar=" + QByteArray(titleBar ? "1" : "0") +
                               "\r\n" + kZones;
        QByteArray saved;
        int startClient = 0;
        {
            RunningClock clock(ini);
            // A title bar taller than the design allows for grows the window.
            QVERIFY(WaitUntil([&] { return clock.Geo().client.height() >= 70; }));
            QVERIFY(clock.WaitOuterStill());
            const QRect start = clock.Geo().outer();
            startClient = clock.Geo().client.height();
            const qint64 pid = clock.Pid();
            for (int i = 0; i < kPlaces.size(); ++i) {
                Type(clock, {"shift+F10", "m", "a"}); // "&More Places", "&Add..."
                QVERIFY2(clock.WaitClientHeight(325 + i * kRowHeight), "the zone list did not open");
                const QPoint row = clock.Geo().client.topLeft() + kFirstRow + QPoint(0, (i + 1) * kListRowHeight);
                Xdo({"mousemove", "--sync", QString::number(row.x()), QString::number(row.y())});
                Xdo({"click", "1"});
                QVERIFY2(clock.WaitClientHeight(startClient + (i + 1) * kRowHeight), qPrintable(kPlaces[i].name));
                QVERIFY2(clock.WaitOuterPlace(start.topLeft()), "the window's corner moved");
                QCOMPARE(clock.Geo().outer().size(), start.size() + QSize(0, (i + 1) * kRowHeight));
            }
            QVERIFY2(RowsRead(pid, 3), qPrintable(RowNames(pid).join(" | ")));
            for (int i = 0; i < kPlaces.size(); ++i) {
                QString read;
                const bool seen = WaitUntil(
                    [&] { return (read = ReadRowName(clock, i, startClient)).contains(kPlaces[i].name); });
                QVERIFY2(seen, qPrintable("OCR read \"" + read + "\" for " + kPlaces[i].name));
            }
            Type(clock, {"shift+F10", "x"});
            QVERIFY(clock.WaitExit());
            saved = clock.Ini();
            QVERIFY2(saved.endsWith("[MorePlaces]\r\nTotal=3\r\n0=1\r\n1=2\r\n2=3\r\n"), saved.constData());
        }
        // The next start shows them again, where the clock was.
        RunningClock again(saved);
        QVERIFY(again.WaitClientHeight(startClient + 3 * kRowHeight));
        QVERIFY(RowsRead(again.Pid(), 3));
    }

private:
    std::optional<AtspiSession> bus_;
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestE2EPlaces, QApplication>(argc, argv);
}

#include "test_e2e_places.moc"
