// The window commands: title bar, stacking, colors, About, exit and the
// close.
#include "core/messages.h"

#include "settings/settings_keys.h"

#include "window/form1.h"

namespace zorvane {

void TForm1::lblHourDblClick()
{
    SetTitleBar(!state_.titleBar);
    SaveChoice();
}

void TForm1::OnTop1Click()
{
    SetOnTop(!state_.onTopFlag);
    SaveChoice();
}

// The dialog starts from the current color; a cancel changes nothing.
void TForm1::ChooseColor(std::int32_t current, void (TForm1::*apply)(std::int32_t))
{
    std::optional<std::int32_t> chosen;
    try {
        chosen = view_.ChooseColor(current);
    } catch (const std::exception&) {
        view_.ShowNotice(std::string(messages::kColorDialogFailed));
        return;
    }
    if (chosen) {
        (this->*apply)(*chosen);
        SaveChoice();
    }
}

void TForm1::Background1Click()
{
    ChooseColor(state_.panelColor, &TForm1::SetPanelColor);
}

void TForm1::Text1Click()
{
    ChooseColor(state_.textColor, &TForm1::SetFaceTextColor);
}

void TForm1::Info1Click()
{
    view_.ShowAbout();
}

void TForm1::Exit1Click()
{
    view_.CloseWindow();
}

void TForm1::Closing()
{
    if (closed_)
        return;
    closed_ = true;
    try {
        FormClose();
    } catch (const std::exception& e) {
        // The old file stays as it was; the program ends all the same rather
        // than leave a window that can never be closed.
        ShowError(e);
    }
}

} // namespace zorvane
