// The six-byte offsets, the local clock and the face texts.
#include <QtTest>

#include "clock.h"

using namespace zorvane;

namespace {

// Takes at most six values in storage order, the exponent byte first.
Real6 Bytes(std::initializer_list<int> b)
{
    Real6 r;
    int i = 0;
    for (const int v : b)
        r.bytes[i++] = static_cast<std::uint8_t>(v);
    return r;
}

// hours + hundredths/100 rounded once to a 40-bit significand, computed
// with integers only: the reference the double arithmetic must agree with.
Real6 ExactOffset(int hours, int hundredths)
{
    // The hundredths take the sign of the hours: -3 and 50 give -350. Hours of 0 carry no sign, so
    // 0 and 50 give +50.
    const long long n = 100LL * hours + (hours < 0 ? -hundredths : hundredths);
    Real6 r;
    // Zero has no leading one bit, and the search for k below would never end on it.
    if (n == 0)
        return r;
    const unsigned long long mag = n < 0 ? -n : n;
    // Find k with 2^39 <= mag * 2^k / 100 < 2^40.
    int k = 0;
    // 128 bits leave room for the shifted product. The division drops a remainder, which does not
    // matter when the result is compared with a whole power of two.
    auto scaled = [&](int shift) { return (static_cast<unsigned __int128>(mag) << shift) / 100; };
    while (scaled(k) >= (static_cast<unsigned __int128>(1) << 40))
        --k;
    while (scaled(k) < (static_cast<unsigned __int128>(1) << 39))
        ++k;
    // One bit more than the significand needs is kept, and that bit decides the rounding: a set
    // bit rounds up. The remainder dropped by the division lies below it and cannot change the
    // choice.
    const unsigned __int128 q = (static_cast<unsigned __int128>(mag) << (k + 1)) / 100;
    unsigned long long sig = static_cast<unsigned long long>((q >> 1) + (q & 1));
    // Rounding 40 one bits up gives 2^40, one bit too long. Halving it and lowering k keeps the
    // value and raises the exponent byte by one.
    if (sig >> 40) {
        sig >>= 1;
        --k;
    }
    // For 5.5 hours k is 37, since 5.5 * 2^37 is 1.375 * 2^39, and the byte is 129 + 39 - 37 =
    // 131, or 83 in hex.
    r.bytes[0] = static_cast<std::uint8_t>(129 + 39 - k);
    // The leading one bit is implied by the format and is dropped; its place, bit 39, holds the
    // sign instead. So -3.5 ends in E0 where +3.5 would end in 60.
    unsigned long long fraction = sig & ((1ULL << 39) - 1);
    if (n < 0)
        fraction |= 1ULL << 39;
    // The lowest byte is stored first, so the sign lands in the last one.
    for (int i = 1; i <= 5; ++i, fraction >>= 8)
        r.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    return r;
}

// The minutes an offset adds to noon beyond its whole hours. At -3 and 50 the clock shows 08:30,
// and (8 - 12 + 3) * 60 + 30 gives -30.
int MinuteShift(int hours, int hundredths)
{
    UtcTime noon;
    noon.wHour = 12;
    noon.wMinute = 0;
    const HourMinute local = LocalClock(noon, MakeZoneOffset(hours, hundredths));
    // What the clock moved beyond the whole hours, folded into -12 h .. +12 h.
    const int moved = (local.hour - 12 - hours) * 60 + local.minute;
    // A clock that passed midnight is a day out: +14 h shows 02:00, which gives -1440 and folds to
    // 0. The added 1440 is needed because % keeps the sign of a negative number.
    const int folded = ((moved % 1440) + 1440 + 720) % 1440 - 720;
    return folded;
}

QString Hex(const Real6& r)
{
    QStringList parts;
    for (const auto b : r.bytes)
        parts << QString("%1").arg(b, 2, 16, QChar('0')).toUpper();
    return parts.join(' ');
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT
private slots:
    void storedBytes_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("+05 50") << 5 << 50 << "83 00 00 00 00 30";
        QTest::newRow("-03 50") << -3 << 50 << "82 00 00 00 00 E0";
        QTest::newRow("+00 00") << 0 << 0 << "00 00 00 00 00 00";
        // The endless 9s of the fraction are cut where the next bit is set, so the lowest byte,
        // written first, becomes 9A.
        QTest::newRow("+05 30 rounds up") << 5 << 30 << "83 9A 99 99 99 29";
        QTest::newRow("+01 30") << 1 << 30 << "81 66 66 66 66 26";
        QTest::newRow("+00 35") << 0 << 35 << "7F 33 33 33 33 33";
    }
    void storedBytes()
    {
        QFETCH(int, hours);
        QFETCH(int, hundredths);
        QFETCH(QString, bytes);
        QCOMPARE(Hex(MakeZoneOffset(hours, hundredths)), bytes);
    }

    void minuteShift_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("minutes");
        QTest::newRow("+05 50") << 5 << 50 << 30;
        QTest::newRow("-03 50") << -3 << 50 << -30;
        QTest::newRow("+05 30") << 5 << 30 << 18;
        // 1.30 is stored a little below its true value, so its fraction falls just short of 18
        // minutes and 17 is expected. 5.30 above is stored a little too high and keeps its 18.
        QTest::newRow("+01 30") << 1 << 30 << 17;
        QTest::newRow("-03 30") << -3 << 30 << -17;
        QTest::newRow("+05 10") << 5 << 10 << 5;
        QTest::newRow("+05 45") << 5 << 45 << 26;
        QTest::newRow("+00 35") << 0 << 35 << 20;
        QTest::newRow("+01 05") << 1 << 5 << 2;
        // An int has no negative zero, so the offset counts as +0.50.
        QTest::newRow("-00 50 loses its sign") << 0 << 50 << 30;
        QTest::newRow("-07 75") << -7 << 75 << -45;
    }
    void minuteShift()
    {
        QFETCH(int, hours);
        QFETCH(int, hundredths);
        QFETCH(int, minutes);
        QCOMPARE(MinuteShift(hours, hundredths), minutes);
    }

    // Every (hours, hundredths) the loader can read, against integer rounding.
    void wholeDomainMatchesExactRounding()
    {
        int checked = 0;
        for (int h = -99; h <= 999; ++h) {
            for (int c = -9; c <= 99; ++c, ++checked) {
                const Real6 got = MakeZoneOffset(h, c);
                const Real6 want = ExactOffset(h, c);
                if (got != want)
                    QFAIL(qPrintable(QString("%1 %2: %3, exact %4").arg(h).arg(c).arg(Hex(got), Hex(want))));
            }
        }
        // 1099 hours times 109 hundredths; the count shows that the loops covered the whole range.
        QCOMPARE(checked, 119791);
    }

    // Which hundredths lose a minute, for each size of the whole hours.
    void oneMinuteLess_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QList<int>>("oneLess");
        // Only multiples of 5 give whole minutes, so only they can lose one to a value stored too
        // low. 0, 25, 50 and 75 are exact in binary and stand in no list.
        const QList<int> h0{35, 45, 65, 70, 90, 95};
        const QList<int> h1{5, 15, 30, 40, 55, 65, 80, 90};
        const QList<int> h2{5, 10, 30, 35, 55, 60, 80, 85};
        const QList<int> h4{10, 20, 35, 45, 60, 70, 85, 95};
        const QList<int> h8{15, 20, 40, 45, 65, 70, 90, 95};
        for (int h = -23; h <= 23; ++h) {
            const int a = std::abs(h);
            // Hours between the same powers of two leave the same number of bits for the fraction,
            // and so round alike. Binary twentieths repeat every four bits, which is why 16 to 23
            // share the list of 1.
            const QList<int>& list = a == 0 ? h0 : a == 1 ? h1 : a <= 3 ? h2 : a <= 7 ? h4 : a <= 15 ? h8 : h1;
            QTest::newRow(qPrintable(QString::number(h))) << h << list;
        }
    }
    void oneMinuteLess()
    {
        QFETCH(int, hours);
        QFETCH(QList<int>, oneLess);
        for (int c = 0; c <= 99; ++c) {
            // Cut, not rounded: 33 hundredths are 19.8 minutes and count as 19. At one hour, 30
            // hundredths give 18, and the list takes that down to 17.
            const int plain = c * 60 / 100;
            const int expected = oneLess.contains(c) ? plain - 1 : plain;
            const int sign = hours < 0 ? -1 : 1;
            QCOMPARE(MinuteShift(hours, c), sign * expected);
        }
    }

    void localClock_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("utcHour");
        QTest::addColumn<int>("utcMinute");
        QTest::addColumn<QString>("hourText");
        QTest::addColumn<QString>("minuteText");
        QTest::newRow("+05 50") << 5 << 50 << 22 << 45 << "04:" << "15:";
        QTest::newRow("-03 50") << -3 << 50 << 1 << 10 << "21:" << "40:";
        QTest::newRow("+09 75") << 9 << 75 << 20 << 30 << "06:" << "15:";
        QTest::newRow("-12 00") << -12 << 0 << 11 << 5 << "23:" << "05:";
        QTest::newRow("+14 00") << 14 << 0 << 23 << 0 << "13:" << "00:";
        QTest::newRow("+00 00") << 0 << 0 << 23 << 59 << "23:" << "59:";
        // The day is corrected by 24 hours one time only: 20 + 30 is 50, which becomes 26 and not
        // 2. Likewise -50 becomes -26 in the next row.
        QTest::newRow("+30 corrected once") << 30 << 0 << 20 << 0 << "26:" << "00:";
        QTest::newRow("-50 corrected once") << -50 << 0 << 0 << 0 << "-26:" << "00:";
    }
    void localClock()
    {
        QFETCH(int, hours);
        QFETCH(int, hundredths);
        QFETCH(int, utcHour);
        QFETCH(int, utcMinute);
        QFETCH(QString, hourText);
        QFETCH(QString, minuteText);
        UtcTime utc;
        utc.wHour = static_cast<std::uint16_t>(utcHour);
        utc.wMinute = static_cast<std::uint16_t>(utcMinute);
        // A single digit, so that the text shows the padding; unlike hour and minute, the seconds
        // end without a colon.
        utc.wSecond = 9;
        const HourMinute local = LocalClock(utc, MakeZoneOffset(hours, hundredths));
        const FaceTexts texts = ClockTexts(local.hour, local.minute, utc.wSecond);
        QCOMPARE(QString::fromStdString(texts.hour), hourText);
        QCOMPARE(QString::fromStdString(texts.minute), minuteText);
        QCOMPARE(QString::fromStdString(texts.second), QString("09"));
    }

    void padTwo_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // One zero at most is put in front, so an empty text becomes "0" and not "00".
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("7") << "7" << "07";
        QTest::newRow("12") << "12" << "12";
        QTest::newRow("123") << "123" << "123";
    }
    void padTwo()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QString::fromStdString(PadTwo(in.toStdString())), out);
    }

    void real6RoundTripsExactly()
    {
        for (const double v : {5.5, -3.5, 1.0, -0.01, 999.99, 1e-30}) {
            const Real6 r = Real6::FromDouble(v);
            // The first conversion may round, as for 999.99, so the stored forms are compared and
            // not the doubles. A double's 53 bits hold the 40-bit significand in full.
            QCOMPARE(Real6::FromDouble(r.ToDouble()), r);
        }
        QCOMPARE(Real6::FromDouble(0.0).ToDouble(), 0.0);
        // The exponent byte alone decides zero.
        QCOMPARE(Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).ToDouble(), 0.0);
    }

    // The carry clears the whole fraction and takes the exponent byte from 81 to 82.
    void carryRaisesExponent()
    {
        // 2 - 2^-45 rounds up past 40 bits of ones to exactly 2.
        QCOMPARE(Hex(Real6::FromDouble(2.0 - std::ldexp(1.0, -45))), QString("82 00 00 00 00 00"));
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "test_clock.moc"
