// Reading and editing the profile format in memory, and its numbers.
#include <QtTest>

#include "profile_document.h"
#include "profile_values.h"

using namespace zorvane;

namespace {
// Both helpers pass the length along, so NUL bytes in a profile survive the conversion instead of
// ending it.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string Std(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }
// Marks a key that was not found, so that it differs from the empty text a key with nothing after
// = gives.
const QString kMissing = "<missing>";
} // namespace

class TestProfile : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QByteArray("[Settings]\nTop=5\n") << "Settings" << "Top" << "5";
        QTest::newRow("case of names") << QByteArray("[settings]\nTOP=5\n") << "Settings" << "Top" << "5";
        QTest::newRow("blanks trimmed") << QByteArray("  [ Settings ]  \n\t Top \t=  5 \x1A\n") << "Settings" << "Top" << "5";
        QTest::newRow("asked names trimmed") << QByteArray("[Settings]\nTop=5\n") << " Settings " << " Top" << "5";
        QTest::newRow("text after ]") << QByteArray("[Settings] x\nTop=5\n") << "Settings" << "Top" << "5";
        QTest::newRow("last ] closes") << QByteArray("[a]b]\nTop=5\n") << "a]b" << "Top" << "5";
        // Without a closing ] the line is not a header, so the section stays Settings and the Top
        // below it is found.
        QTest::newRow("[ without ] is a key") << QByteArray("[Settings]\n[Top\nTop=5\n") << "Settings" << "Top" << "5";
        QTest::newRow("later = in value") << QByteArray("[S]\na=b=c\n") << "S" << "a" << "b=c";
        // The first line whose name matches settles the search. Top has no =, so there is no
        // value, though Top=5 follows; the "key without =" row of write_data fills in that same
        // line.
        QTest::newRow("no = is no value") << QByteArray("[S]\nTop\nTop=5\n") << "S" << "Top" << kMissing;
        QTest::newRow("numeric key text") << QByteArray("[S]\n 1 =x\n01=y\n") << "S" << "1" << "x";
        // Keys are compared as text, not as numbers, so entry 1 is not found under 01.
        QTest::newRow("01 is not 1") << QByteArray("[S]\n01=y\n") << "S" << "1" << kMissing;
        QTest::newRow("first key wins") << QByteArray("[S]\nk=1\nK=2\n") << "S" << "k" << "1";
        // The search ends with the first section of that name, ignoring case; k in the later [s]
        // is out of reach.
        QTest::newRow("first section only") << QByteArray("[S]\na=1\n[s]\nk=2\n") << "S" << "k" << kMissing;
        QTest::newRow("empty value") << QByteArray("[S]\nk=  \n") << "S" << "k" << "";
        QTest::newRow("outer quotes") << QByteArray("[S]\nk=\"a b\"\n") << "S" << "k" << "a b";
        // Of the two quotes on each side one is taken off, so ""x"" reads as "x".
        QTest::newRow("one pair only") << QByteArray("[S]\nk=\"\"x\"\"\n") << "S" << "k" << "\"x\"";
        QTest::newRow("single quotes") << QByteArray("[S]\nk='x'\n") << "S" << "k" << "x";
        QTest::newRow("mixed quotes stay") << QByteArray("[S]\nk=\"x'\n") << "S" << "k" << "\"x'";
        QTest::newRow("no inline comment") << QByteArray("[S]\nTop=20 ; left\n") << "S" << "Top" << "20 ; left";
        QTest::newRow("before any section") << QByteArray("k=1\n[S]\n") << "S" << "k" << kMissing;
        QTest::newRow("CR endings") << QByteArray("[S]\rk=1\rj=2") << "S" << "j" << "2";
        QTest::newRow("CRLF endings") << QByteArray("[S]\r\nk=1\r\n") << "S" << "k" << "1";
        // The length is given because a plain literal would end at its first NUL: 4 bytes of
        // header, 4 of k=12, the NUL, 5 of junk and its break, and 4 of j=3 make 18.
        QTest::newRow("NUL ends value") << QByteArray("[S]\nk=12\0junk\nj=3\n", 18) << "S" << "k" << "12";
        QTest::newRow("line after NUL") << QByteArray("[S]\nk=12\0junk\nj=3\n", 18) << "S" << "j" << "3";
        QTest::newRow("UTF-8 mark skipped") << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << "S" << "k" << "1";
        QTest::newRow("UTF-8 name") << QByteArray("[S]\nk=Z\xC3\xBCrich\n") << "S" << "k" << "Zürich";
        // Byte FC followed by r is not valid UTF-8, so the name is read as Windows-1252, where FC
        // is ü and 80 is €.
        QTest::newRow("Windows-1252 name") << QByteArray("[S]\nk=Z\xFCrich \x80\n") << "S" << "k" << "Zürich €";
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xFC\0\n\0", 18) << "S" << "k" << "ü";
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xFC\0\n", 18) << "S" << "k" << "ü";
        QTest::newRow("empty file") << QByteArray() << "S" << "k" << kMissing;
        QTest::newRow("garbage") << QByteArray("\x01\x02[\xFF\x00\n=\n", 8) << "S" << "k" << kMissing;
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const ProfileDocument doc(Std(file));
        const auto got = doc.Value(section.toStdString(), key.toStdString());
        QCOMPARE(got ? QString::fromStdString(*got) : kMissing, value);
    }

    // A value is cut at 1023 bytes, but the rest of the long line is still passed over, so j on
    // the next line is found.
    void longValuesAreCut()
    {
        const std::string line(1'000'000, 'x');
        const ProfileDocument doc("[S]\nk=" + line + "\nj=1\n");
        QCOMPARE(doc.Value("S", "k")->size(), std::size_t{1023});
        QCOMPARE(*doc.Value("S", "j"), std::string("1"));
    }

    // Each row gives the bytes before, one SetValue and the bytes expected after. They are
    // compared byte for byte, so a changed break or blank elsewhere fails too.
    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("in place, blanks kept") << QByteArray("[Settings]\r\nTop = 20 \r\n") << "Settings" << "Top" << "16" << QByteArray("[Settings]\r\nTop = 16 \r\n");
        QTest::newRow("quotes replaced") << QByteArray("[settings]\ntop=\"5\"\n") << "Settings" << "Top" << "16" << QByteArray("[settings]\ntop=16\n");
        // The key goes below Left=3, not below the empty line, so the gap before [Colors] stays.
        QTest::newRow("new key after last filled line") << QByteArray("[Settings]\nLeft=3\n\n[Colors]\n") << "Settings" << "Top" << "16" << QByteArray("[Settings]\nLeft=3\nTop=16\n\n[Colors]\n");
        // Total=1 has no line break, so one is added before the new section. [TimeZoneTable] must
        // not be matched as Timezone.
        QTest::newRow("new section, break supplied") << QByteArray("; mine\n[TimeZoneTable]\nTotal=1") << "Timezone" << "Area" << "0" << QByteArray("; mine\n[TimeZoneTable]\nTotal=1\n[Timezone]\nArea=0\n");
        QTest::newRow("empty file") << QByteArray() << "Settings" << "Top" << "20" << QByteArray("[Settings]\nTop=20\n");
        QTest::newRow("CRLF file gets CRLF") << QByteArray("[A]\r\nx=1\r\n") << "Settings" << "Top" << "2" << QByteArray("[A]\r\nx=1\r\n[Settings]\r\nTop=2\r\n");
        QTest::newRow("key without =") << QByteArray("[S]\nTop\nTop=5\n") << "S" << "Top" << "7" << QByteArray("[S]\nTop=7\nTop=5\n");
        // Compared without its quotes the value is already 7, so the line keeps them instead of
        // being rewritten as Top=7.
        QTest::newRow("same value untouched") << QByteArray("[S]\nTop=\"7\"\n") << "S" << "Top" << "7" << QByteArray("[S]\nTop=\"7\"\n");
        QTest::newRow("first duplicate edited") << QByteArray("[S]\nk=1\n[S]\nk=2\n") << "S" << "k" << "9" << QByteArray("[S]\nk=9\n[S]\nk=2\n");
        // Writing follows the same rule as reading: the first [S] gets a new k, since a k edited
        // in the later [s] would not be found by Value.
        QTest::newRow("key into first duplicate section") << QByteArray("[S]\na=1\n[s]\nk=2\n") << "S" << "k" << "9" << QByteArray("[S]\na=1\nk=9\n[s]\nk=2\n");
        QTest::newRow("last line without break") << QByteArray("[S]\na=1") << "S" << "k" << "9" << QByteArray("[S]\na=1\nk=9\n");
        QTest::newRow("header only") << QByteArray("[S]\n\n[T]\n") << "S" << "k" << "9" << QByteArray("[S]\nk=9\n\n[T]\n");
        // Just the 12 is replaced. The NUL and the z behind it stay, so 11 bytes become 10.
        QTest::newRow("bytes after NUL kept") << QByteArray("[S]\nk=12\0z\n", 11) << "S" << "k" << "3" << QByteArray("[S]\nk=3\0z\n", 10);
        QTest::newRow("non-UTF-8 bytes kept") << QByteArray("[S]\nn=Z\xFCrich\nk=1\n") << "S" << "k" << "2" << QByteArray("[S]\nn=Z\xFCrich\nk=2\n");
        QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << "S" << "k" << "2" << QByteArray("\xEF\xBB\xBF[S]\nk=2\n");
        // The literals are split because \0 followed by a digit such as 1 would be read as one
        // octal escape. Each digit takes two bytes, so 1 becoming 42 grows the file from 18 to 20.
        QTest::newRow("UTF-16 stays UTF-16") << QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0" "1\0\n\0", 18) << "S" << "k" << "42" << QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0" "4\0" "2\0\n\0", 20);
        QTest::newRow("lines before sections kept") << QByteArray("x=1\r\n[S]\r\n") << "S" << "k" << "2" << QByteArray("x=1\r\n[S]\r\nk=2\r\n");
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        ProfileDocument doc(Std(before));
        doc.SetValue(section.toStdString(), key.toStdString(), value.toStdString());
        QCOMPARE(Bytes(doc.Bytes()), after);
        QCOMPARE(QString::fromStdString(*doc.Value(section.toStdString(), key.toStdString())), value);
    }

    void integer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "20" << true << 20;
        QTest::newRow("negative") << "-300" << true << -300;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("0x") << "0x10" << true << 16;
        QTest::newRow("0X") << "0X1f" << true << 31;
        QTest::newRow("dollar") << "$FF" << true << 255;
        QTest::newRow("leading blanks") << "  12" << true << 12;
        // Hex is taken as a 32-bit pattern, so 0x80000005 is accepted and comes out as
        // -2147483643, while decimal 2147483648 is refused as too big.
        QTest::newRow("bit pattern") << "0x80000005" << true << static_cast<int>(0x80000005u);
        QTest::newRow("leading hex zeros") << "$000000000001" << true << 1;
        // Leading zeros do not count towards the eight digits: the twelve digits in the row above
        // pass, while nine that begin with 1 do not fit 32 bits.
        QTest::newRow("nine hex digits") << "$100000000" << false << 0;
        QTest::newRow("min") << "-2147483648" << true << INT_MIN;
        QTest::newRow("max") << "2147483647" << true << INT_MAX;
        QTest::newRow("too big") << "2147483648" << false << 0;
        QTest::newRow("too small") << "-2147483649" << false << 0;
        // Nothing may follow the number. ReadSettings then uses the default, as valuesAreConverted
        // shows for Left=10px.
        QTest::newRow("trailing text") << "10px" << false << 0;
        QTest::newRow("trailing blank") << "10 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("0x alone") << "0x" << false << 0;
        QTest::newRow("lone dollar") << "$" << false << 0;
        QTest::newRow("sign before dollar") << "-$5" << false << 0;
        QTest::newRow("huge") << std::string(5000, '9').c_str() << false << 0;
    }
    void integer()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto got = ParseProfileInteger(text.toStdString());
        QCOMPARE(got.has_value(), ok);
        // The 0 in refused rows carries no meaning and is not compared.
        if (ok)
            QCOMPARE(*got, value);
    }
};

QTEST_APPLESS_MAIN(TestProfile)
#include "test_profile.moc"
