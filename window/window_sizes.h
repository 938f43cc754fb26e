#pragma once
// The sizes the program gives the main window. SizeExtra, 0 at 96 pixels
// per inch and 5 elsewhere, is their only allowance for the resolution.
namespace zorvane {

struct ClientSize {
    int width = 0;
    int height = 0;
    bool operator==(const ClientSize&) const = default;
};

constexpr int SizeExtraFor(double dotsPerInchX)
{
    return dotsPerInchX == 96.0 ? 0 : 5;
}

// Only the clock: at start-up and after a zone is chosen.
constexpr ClientSize ClockOnlySize(int sizeExtra)
{
    return {10 * sizeExtra + 200, 2 * sizeExtra + 70};
}

// The clock with the zone list beneath it.
constexpr ClientSize ListOpenSize(int sizeExtra)
{
    return {20 * sizeExtra + 200, 20 * sizeExtra + 325};
}

// The outer height with and without the title bar; both close the list.
constexpr int TitleBarOuterHeight(int sizeExtra)
{
    return 3 * sizeExtra + 95;
}
constexpr int FramelessOuterHeight(int sizeExtra)
{
    return 2 * sizeExtra + 70;
}

} // namespace zorvane
