// Finding a place, measured in the real Qt window on the offscreen
// platform: the first opening of "New Place..." (the tz database's tables
// read, every zone's offset now, the dialog and its rows) in CPU time, and
// the filter's work for each key typed over a full 450-entry table, the
// list's rows hidden and shown included.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ui/main/form1_widget.h"

namespace {

using namespace zorvane;

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The table of bench/run.sh.
void WriteFullTable(const std::string& path)
{
    std::ofstream ini(path, std::ios::binary);
    ini << "[Settings]\r\nTop=20\r\nLeft=20\r\n[Timezone]\r\nArea=7\r\n[TimeZoneTable]\r\nTotal=450\r\n";
    for (int i = 0; i < 450; ++i)
        ini << i << "=+05 50 Zone number " << i << "\r\n";
}

constexpr int kRounds = 20;
constexpr std::string_view kTyped = "zone number 44"; // narrows to 11 rows, then back

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string ini = dir.filePath("zorvane.INI").toStdString();
    WriteFullTable(ini);
    Form1Widget form(SystemEnvironment({ini, ini}));
    form.show();
    QApplication::processEvents();

    const double before = CpuMs();
    form.logic().NewPlace1Click();
    QApplication::processEvents();
    const double firstOpening = CpuMs() - before;
    const int places = form.PlaceDialog1 ? form.PlaceDialog1->places->count() : 0;
    form.logic().PlaceKey(ListKey::Escape);
    std::printf("first opening of New Place: %.1f ms CPU, %d places\n", firstOpening, places);

    form.logic().TimeZone1Click();
    std::vector<double> perKey;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t n = 1; n <= 2 * kTyped.size(); ++n) {
            const std::size_t chars = n <= kTyped.size() ? n : 2 * kTyped.size() - n; // typed, then erased
            const auto start = std::chrono::steady_clock::now();
            form.logic().ZoneFilterEdited(std::string(kTyped.substr(0, chars)));
            QApplication::processEvents(); // the list lays out its rows
            perKey.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(perKey.begin(), perKey.end());
    double sum = 0;
    for (const double ms : perKey)
        sum += ms;
    std::printf("filter over 450 entries, per key (%zu keys): mean %.3f ms, median %.3f ms, max %.3f ms\n",
                perKey.size(), sum / static_cast<double>(perKey.size()), perKey[perKey.size() / 2], perKey.back());
    return 0;
}
