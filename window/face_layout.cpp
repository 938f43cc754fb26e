#include "window/face_layout.h"

namespace zorvane {

namespace {

// The digits' boxes in design pixels. A minute without its colon is two
// digits wide; " AM" and " PM" at the digits' font take about 48 pixels.
constexpr int kHourBox = design::kLblMin.left - design::kLblHour.left;
constexpr int kMinuteBox = design::kLblSec.left - design::kLblMin.left;
constexpr int kBareMinuteBox = 30;
constexpr int kSecondBox = design::kLblSec.width;
constexpr int kHalfOfDayBox = 48;
// The middle of the design's hh:mm:ss, where every format is centred.
constexpr int kFaceCentre = (design::kLblHour.left + design::kLblSec.left + design::kLblSec.width) / 2;

} // namespace

FaceLayout LayoutFor(const FaceSettings& face)
{
    const int size = face.size;
    const int minuteBox = face.seconds ? kMinuteBox : kBareMinuteBox;
    const int secondBox = (face.seconds ? kSecondBox : 0) + (face.TwelveHour() ? kHalfOfDayBox : 0);
    const int hourLeft = kFaceCentre - (kHourBox + minuteBox + secondBox) / 2;
    const int top = design::kLblHour.top;
    const int height = design::kLblHour.height;

    FaceLayout layout;
    layout.size = size;
    layout.hour = Scaled(DesignRect{hourLeft, top, kHourBox, height}, size);
    layout.minute = Scaled(DesignRect{hourLeft + kHourBox, top, minuteBox, height}, size);
    layout.second = Scaled(DesignRect{hourLeft + kHourBox + minuteBox, top, secondBox, height}, size);
    layout.secondShown = secondBox > 0;
    layout.hourKeepsRightEdge = face.TwelveHour();
    layout.digitPixels = Scaled(kDigitFontPixels, size);
    layout.digitPitch = Scaled(kHourBox, size);
    layout.namePixels = Scaled(kNameFontPixels, size);
    layout.name = Scaled(design::kLblQth, size);
    layout.list = Scaled(design::kListBox1, size);
    layout.listRowHeight = Scaled(design::kListRowHeight, size);
    layout.listCaption = Scaled(design::kSelPfx, size);
    layout.rowBevelWidth = Scaled(kRowBevelWidth, size);
    layout.filter = Scaled(design::kZoneFilter, size);
    return layout;
}

std::optional<int> SteppedSize(int size, bool larger, const std::function<bool(int)>& fits)
{
    std::optional<int> found;
    for (const int s : kOfferedSizes) {
        if (!fits(s))
            continue;
        if (larger && s > size)
            return s;
        if (!larger && s < size)
            found = s; // the last one below
    }
    return found;
}

} // namespace zorvane
