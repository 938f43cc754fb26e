// Start-up: the window is sized for the screen and every saved setting is
// applied in its order.
#include "tform1.h"

#include "settings_keys.h"

namespace zorvane {

void TForm1::FormCreate()
{
    try {
        state_.sizeExtra = env_.dotsPerInchX() == 96.0 ? 0 : 5;
        state_.redrawClock = false;
        const int se = state_.sizeExtra;
        SetClientSize(10 * se + 200, 2 * se + 70); // the panel fills it

        state_.iniPath = env_.iniPath;
        const SettingsFile file(state_.iniPath);
        const SavedSettings saved = ReadSettings(file, [this](const ProfileReader& profile) {
            try {
                LoadZoneTable(profile, state_.zones, *ListBox1);
            } catch (const ListIndexError& e) {
                // The zones that fit are loaded; start-up carries on, so the
                // close does not overwrite the other settings with defaults.
                env_.showError(e.what());
            }
        });

        PlaceOnScreen(saved.left, saved.top);
        SetOnTop(saved.onTop);
        state_.area = saved.area;
        SetPanelColor(saved.background);
        SetFaceTextColor(saved.text);
        state_.appearanceStyle = saved.appearance;

        switch (state_.appearanceStyle) { // any other value keeps the design bevels
        case 0: Plain1Click(); break;
        case 1: PictureFrame1Click(); break;
        case 2: Channel1Click(); break;
        case 3: Raised1Click(); break;
        case 4: Lowered1Click(); break;
        default: break;
        }

        SetTitleBar(saved.titleBar);
        state_.utcTime = env_.utcNow();

        // An index outside the table shows UTC with no name; it is saved
        // back as it was.
        const bool inTable = state_.area >= 0 && state_.area < kZoneSlots;
        state_.zoneOffset = inTable ? state_.zones.offsets[state_.area] : Real6{};
        lblQTH->SetText(inTable ? QString::fromStdString(state_.zones.names[state_.area]) : QString());

        const HourMinute local = LocalClock(state_.utcTime, state_.zoneOffset);
        const FaceTexts texts = ClockTexts(local.hour, local.minute, state_.utcTime.wSecond);
        lblHour->SetText(QString::fromStdString(texts.hour));
        lblMin->SetText(QString::fromStdString(texts.minute));
        lblSec->SetText(QString::fromStdString(texts.second));
    } catch (const std::exception& e) {
        env_.showError(e.what());
    }
}

} // namespace zorvane
