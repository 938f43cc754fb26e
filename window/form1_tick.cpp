// The one-second tick: the seconds change every tick, hour and minute only
// when the minute shown is not the UTC minute or a new zone was chosen.
#include "core/every_second.h"
#include "core/text.h"

#include "window/form1.h"

namespace zorvane {

ZORVANE_EVERY_SECOND void TForm1::Timer1Timer()
{
    state_.utcTime = utcNow_();
    if (state_.shownRule.ruled)
        FollowRule();
    const FaceSettings& face = state_.face;
    const std::string utcMin = LeftChars(PadTwo(std::to_string(state_.utcTime.wMinute)), 3);
    if (face.seconds)
        Show(Control::lblSec, LeftChars(PadTwo(std::to_string(state_.utcTime.wSecond)), 2) + state_.halfOfDay);

    if (state_.Text(Control::lblMin) != utcMin + MinuteMark(face) || state_.redrawClock) {
        state_.redrawClock = false;
        const HourMinute local = LocalClock(state_.utcTime, state_.zoneOffset);
        const FaceTexts texts = FaceTextsFor(local, state_.utcTime.wSecond, face);
        Show(Control::lblMin, texts.minute);
        Show(Control::lblHour, LeftChars(texts.hour, 3));
        if (face.TwelveHour()) { // noon and midnight turn the half of the day beside the seconds
            state_.halfOfDay = HalfOfDay(local.hour, true);
            Show(Control::lblSec, texts.second);
        }
        if (face.date)
            FollowDate();
    }
    TickPlaces();
}

} // namespace zorvane
