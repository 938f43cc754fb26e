// Loading the zone table from entry texts into the tables and the list rows.
#include <QtTest>

#include <map>

#include "clock.h"
#include "document_reader.h"
#include "zone_table.h"

using namespace zorvane;

namespace {

// The settings file as the loader sees it.
class FileReader {
public:
    explicit FileReader(const std::string& bytes) : doc_(bytes), reader_(doc_) {}
    // Lets a test pass a FileReader straight to LoadZoneTable. The reference points into this
    // object, so the FileReader must outlive its use.
    operator const ProfileReader&() const { return reader_; }

private:
    // Declared before reader_ because members are built in declaration order, and reader_ is
    // constructed from doc_.
    ProfileDocument doc_;
    DocumentReader reader_;
};

class Rows : public ZoneRowSink {
public:
    // Keyed by index, so size() counts the rows really stored and a skipped row is a missing key,
    // not a blank.
    std::map<int, std::string> rows;

protected:
    void StoreRow(int index, const std::string& name) override { rows[index] = name; }
};

// Total is written as given, not counted from the entries, so a test can leave a key out or claim
// more rows than there are.
std::string Table(int total, const std::map<int, std::string>& entries)
{
    std::string s = "[TimeZoneTable]\nTotal=" + std::to_string(total) + "\n";
    for (const auto& [i, text] : entries)
        s += std::to_string(i) + "=" + text + "\n";
    return s;
}

} // namespace

// Qt Test calls the private slots as test functions. A slot ending in _data runs first and fills
// the table for its namesake, which then runs once per row.
class TestZoneTable : public QObject {
    Q_OBJECT
private slots:
    void entry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("hundredths");
        // Three characters hold the hours, two the hundredths, with one character after each; the
        // name starts at the eighth and may contain blanks.
        QTest::newRow("name with blanks") << "+05 50 A B" << "A B" << 5 << 50;
        QTest::newRow("no name") << "+05 50" << "" << 5 << 50;
        QTest::newRow("exactly seven") << "+05 50 " << "" << 5 << 50;
        QTest::newRow("missing key") << "Nil" << "" << 0 << 0;
        QTest::newRow("negative") << "-03 30 West" << "West" << -3 << 30;
        QTest::newRow("minus zero") << "-00 50 Half" << "Half" << 0 << 50;
        // The hours field is "-5 ": the blank ends the number early and the result is 5, not -5.
        QTest::newRow("sign dropped when reading stops") << "-5  10 X" << "X" << 5 << 10;
        QTest::newRow("leading blank") << " +5 30 X" << "X" << 5 << 30;
        // A leading dollar makes a field hexadecimal, so $1F is 31. The hundredths "0A" have none,
        // so reading stops at the A and keeps 0.
        QTest::newRow("hexadecimal") << "$1F 0A X" << "X" << 31 << 0;
        QTest::newRow("hex hundredths") << "+01 $F X" << "X" << 1 << 15;
        QTest::newRow("dollar after sign") << "+$5 00 X" << "X" << 0 << 0;
        QTest::newRow("lone dollar") << "$   00 X" << "X" << 0 << 0;
        QTest::newRow("letters") << "abc de X" << "X" << 0 << 0;
        QTest::newRow("digit then letter") << "+05 3x X" << "X" << 5 << 3;
        QTest::newRow("wide characters count once") << "+01 00 Zürich" << "Zürich" << 1 << 0;
        QTest::newRow("empty") << "" << "" << 0 << 0;
    }
    void entry()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, hours);
        QFETCH(int, hundredths);
        const ZoneEntry e = ParseZoneEntry(text.toStdString());
        QCOMPARE(QString::fromStdString(e.name), name);
        QCOMPARE(e.hours, hours);
        QCOMPARE(e.hundredths, hundredths);
    }

    void longEntryKeeps248NameCharacters()
    {
        // Two-byte characters: the cut counts characters and never splits one.
        std::string text = "+01 00 ";
        for (int i = 0; i < 300; ++i)
            text += "ä";
        const ZoneEntry e = ParseZoneEntry(text);
        QCOMPARE(QString::fromStdString(e.name).size(), 248);
        // 248 characters of two bytes each; a cut that counted bytes would give a smaller size.
        QCOMPARE(e.name.size(), std::size_t{496});
    }

    void loadFillsTablesAndRows()
    {
        FileReader file(Table(5, {{0, "+05 50 India"}, {1, "-03 50 Newfoundland"}, {2, "+05 50"},
                                  {4, "+09 75 Eucla"}}));
        ZoneTable table;
        Rows rows;
        LoadZoneTable(file, table, rows);
        // Checked before the rows are read below, because operator[] on the map would itself add a
        // missing row.
        QCOMPARE(rows.rows.size(), std::size_t{5});
        QCOMPARE(QString::fromStdString(table.names[0]), QString("India"));
        QCOMPARE(table.offsets[0], MakeZoneOffset(5, 50));
        QCOMPARE(table.offsets[1], MakeZoneOffset(-3, 50));
        QCOMPARE(QString::fromStdString(rows.rows[2]), QString());
        QCOMPARE(table.offsets[2], MakeZoneOffset(5, 50));
        // The missing key 3 reads "Nil": empty name, offset 0; 4 loads normally.
        QCOMPARE(QString::fromStdString(rows.rows[3]), QString());
        QCOMPARE(table.offsets[3], Real6{});
        QCOMPARE(QString::fromStdString(rows.rows[4]), QString("Eucla"));
        QCOMPARE(table.offsets[4].ToDouble(), 9.75);
    }

    void nothingLoads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("no section") << "[Settings]\nTop=1\n";
        // Entry 0 is present in this row and those below, so an empty result shows that Total
        // alone decides whether anything loads.
        QTest::newRow("no Total") << "[TimeZoneTable]\n0=+05 50 A\n";
        QTest::newRow("Total 0") << "[TimeZoneTable]\nTotal=0\n0=+05 50 A\n";
        QTest::newRow("Total -1") << "[TimeZoneTable]\nTotal=-1\n0=+05 50 A\n";
        QTest::newRow("Total abc") << "[TimeZoneTable]\nTotal=abc\n0=+05 50 A\n";
    }
    void nothingLoads()
    {
        QFETCH(QString, file);
        FileReader reader(file.toStdString());
        ZoneTable table;
        Rows rows;
        LoadZoneTable(reader, table, rows);
        QVERIFY(rows.rows.empty());
        QVERIFY(table.names[0].empty());
    }

    void moreThan450StopsAtTheMissingRow()
    {
        std::map<int, std::string> entries;
        for (int i = 0; i <= 451; ++i)
            entries[i] = "+01 00 Zone" + std::to_string(i);
        // The largest int as Total, so the loop can't end by reaching its count; the refused row
        // has to end it.
        FileReader file(Table(2147483647, entries));
        ZoneTable table;
        Rows rows;
        try {
            LoadZoneTable(file, table, rows);
            QFAIL("no error for row 450");
        } catch (const ListIndexError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("Der Index der Liste überschreitet das Maximum (450)"));
        }
        QCOMPARE(rows.rows.size(), std::size_t{450});
        QCOMPARE(QString::fromStdString(table.names[450]), QString("Zone450"));
        // Row 450 fails between its two table writes: the name is already stored, the offset still
        // zero. Row 449 is complete. Rows::StoreRow takes any index, so the limit is enforced
        // before it is called.
        QCOMPARE(table.offsets[450], Real6{});
        QCOMPARE(table.offsets[449], MakeZoneOffset(1, 0));
    }
};

// The tests need no application object. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestZoneTable)
#include "test_zone_table.moc"
