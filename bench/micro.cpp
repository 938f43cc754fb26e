// Micro-benchmarks: loading a full zone table of 450 entries, and one
// tick's arithmetic.
#include <benchmark/benchmark.h>

#include "core/clock.h"
#include "core/zone_table.h"

#include "settings/ini/document_reader.h"

namespace {

using namespace zorvane;

// Entry 7 reads "7=+05 50 Zone number 7". Total and the loop's bound must agree, and LoadTable
// reads offsets[449], the last entry.
std::string FullTable()
{
    std::string s = "[Settings]\r\nTop=20\r\n[TimeZoneTable]\r\nTotal=450\r\n";
    for (int i = 0; i < 450; ++i)
        s += std::to_string(i) + "=+05 50 Zone number " + std::to_string(i) + "\r\n";
    return s;
}

class Rows : public ZoneRowSink {
protected:
    void StoreRow(int, const std::string& name) override { benchmark::DoNotOptimize(name.data()); }
};

void LoadTable(benchmark::State& state)
{
    const std::string file = FullTable();
    for (auto _ : state) {
        // Document, reader and table are built anew each round, so parsing counts towards the
        // time; the text itself is made once, outside the loop.
        const ProfileDocument doc(file);
        DocumentReader reader(doc);
        ZoneTable table;
        Rows rows;
        LoadZoneTable(reader, table, rows);
        benchmark::DoNotOptimize(table.offsets[449]);
    }
}
BENCHMARK(LoadTable);

void TickArithmetic(benchmark::State& state)
{
    const Real6 offset = MakeZoneOffset(5, 50);
    UtcTime utc;
    utc.wHour = 22;
    for (auto _ : state) {
        // Stepping the minute takes LocalClock through both cases: at 22:01 the offset of 5.5
        // hours gives 03:31, while from 22:30 on the minutes carry into the hour, giving 04:00.
        utc.wMinute = static_cast<std::uint16_t>((utc.wMinute + 1) % 60);
        const HourMinute local = LocalClock(utc, offset);
        const FaceTexts texts = ClockTexts(local.hour, local.minute, utc.wSecond);
        benchmark::DoNotOptimize(texts.minute.data());
    }
}
BENCHMARK(TickArithmetic);

} // namespace

BENCHMARK_MAIN();
