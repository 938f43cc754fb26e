// The one-second tick: the seconds change every tick, hour and minute only
// when the minute text no longer matches or a new zone was chosen.
#include "tform1.h"

namespace zorvane {

void TForm1::Timer1Timer()
{
    state_.utcTime = env_.utcNow();
    const QString utcMin = QString::fromStdString(PadTwo(std::to_string(state_.utcTime.wMinute))).left(3);
    const QString sec = QString::fromStdString(PadTwo(std::to_string(state_.utcTime.wSecond))).left(2);
    lblSec->SetText(sec); // labels repaint only when their text changes

    if (lblMin->text() != utcMin + ":" || state_.redrawClock) {
        state_.redrawClock = false;
        const HourMinute local = LocalClock(state_.utcTime, state_.zoneOffset);
        const FaceTexts texts = ClockTexts(local.hour, local.minute, state_.utcTime.wSecond);
        lblMin->SetText(QString::fromStdString(texts.minute));
        lblHour->SetText(QString::fromStdString(texts.hour).left(3));
    }
}

} // namespace zorvane
