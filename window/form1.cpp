// The window's design operations: looks, title bar, stacking, colors and
// what the face is told.
#include "window/form1.h"

#include <cstdio>

#include "core/every_second.h"
#include "core/messages.h"

#include "window/window_sizes.h"

namespace zorvane {

TForm1::TForm1(Form1View& view, Form1Environment env)
    : view_(view), utcNow_(std::move(env.utcNow)), zoneRules_(std::move(env.zoneRules)), warn_(std::move(env.warn)),
      placeShift_(env.placeShift), formatDate_(std::move(env.formatDate)),
      moves_([this](int ms) { view_.StartMoveTimer(ms); }, [this] { view_.StopMoveTimer(); },
             [this] { MoveSettled(); }),
      places_(std::move(env.places))
{
    state_.settingsPaths = std::move(env.settings);
    if (!warn_)
        warn_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

ZORVANE_EVERY_SECOND void TForm1::Show(Control control, const std::string& text)
{
    std::string& shown = state_.texts[static_cast<int>(control)];
    if (shown == text)
        return;
    shown = text;
    view_.SetText(control, text);
}

void TForm1::ShowError(const std::exception& e)
{
    view_.ShowError(messages::ErrorBoxText(e.what()));
}

void TForm1::ApplyLook(int look)
{
    state_.appearanceStyle = static_cast<std::uint8_t>(look);
    ApplyBevels(kLooks[static_cast<std::size_t>(look)]);
    for (int i = 0; i < kLookCount; ++i) // the looks are radio items
        view_.SetChecked(kLookItems[static_cast<std::size_t>(i)], i == look);
}

// A look chosen from the menu is shown and kept at once.
void TForm1::ChooseLook(int look)
{
    ApplyLook(look);
    SaveChoice();
}

// Changing the border re-creates the window at its current outer place and
// size, then the height becomes that of the clock with or without the bar.
// Where nothing draws a title bar, none is allowed for: the window stays
// the clock's size, and the choice is kept for the next run.
void TForm1::SetTitleBar(bool show)
{
    WindowRect outer = view_.OuterGeometry();
    const bool drawn = show && view_.DrawsFrames();
    const int se = state_.sizeExtra;
    outer.height = drawn ? TitleBarOuterHeightAt(se, state_.face.size) : FramelessOuterHeightAt(se, state_.face.size);
    outer.height += PlacesHeight();
    state_.titleBar = show;
    state_.places.adding = false; // the list closes
    state_.listOpen = false;      // the window takes the clock's height
    view_.ShowFilter(false);
    view_.Recreate({show, state_.onTopFlag}, outer, ClockOnly().height);
    view_.SetChecked(MenuItem::NoTitle1, show);
    OfferSizes(); // a title bar takes room from the screen
}

void TForm1::SetOnTop(bool on)
{
    state_.onTopFlag = on;
    view_.Recreate({state_.titleBar, on}, view_.OuterGeometry(), ClockOnly().height);
    view_.SetChecked(MenuItem::OnTop1, on);
}

// A saved place on no screen that exists now would hide the clock for
// good: it goes near the primary screen's top-left corner instead.
void TForm1::PlaceOnScreen(int left, int top)
{
    constexpr int kLostWindowInset = 20;
    WindowRect outer = view_.OuterGeometry();
    outer.top = top;
    outer.left = left;
    bool visible = false;
    for (const WindowRect& screen : view_.ScreenRects())
        visible = visible || screen.Intersects(outer);
    if (!visible) {
        const WindowRect area = view_.PrimaryWorkArea();
        outer.left = area.left + kLostWindowInset;
        outer.top = area.top + kLostWindowInset;
    }
    view_.SetOuterGeometry(outer);
}

void TForm1::SetPanelColor(std::int32_t color)
{
    state_.panelColor = color;
    // The location label takes its panel's color, told last.
    for (Control c : {Control::Panel1, Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH})
        view_.SetColor(c, color);
}

void TForm1::SetFaceTextColor(std::int32_t color)
{
    state_.textColor = color;
    for (Control c : {Control::lblHour, Control::lblMin, Control::lblSec, Control::lblQTH})
        view_.SetTextColor(c, color);
}

void TForm1::ShowLocalTime()
{
    const HourMinute local = LocalClock(state_.utcTime, state_.zoneOffset);
    const FaceTexts texts = FaceTextsFor(local, state_.utcTime.wSecond, state_.face);
    state_.halfOfDay = HalfOfDay(local.hour, state_.face.TwelveHour());
    Show(Control::lblHour, texts.hour);
    Show(Control::lblMin, texts.minute);
    Show(Control::lblSec, texts.second);
}

void TForm1::Run(MenuItem item)
{
    switch (item) {
    case MenuItem::OnTop1: OnTop1Click(); break;
    case MenuItem::NoTitle1: lblHourDblClick(); break;
    case MenuItem::Plain1: Plain1Click(); break;
    case MenuItem::PictureFrame1: PictureFrame1Click(); break;
    case MenuItem::Channel1: Channel1Click(); break;
    case MenuItem::Raised1: Raised1Click(); break;
    case MenuItem::Lowered1: Lowered1Click(); break;
    case MenuItem::Background1: Background1Click(); break;
    case MenuItem::Text1: Text1Click(); break;
    case MenuItem::TimeZone1: TimeZone1Click(); break;
    case MenuItem::Info1: Info1Click(); break;
    case MenuItem::Exit1: Exit1Click(); break;
    case MenuItem::Size100: ChooseSize(kOfferedSizes[0]); break;
    case MenuItem::Size125: ChooseSize(kOfferedSizes[1]); break;
    case MenuItem::Size150: ChooseSize(kOfferedSizes[2]); break;
    case MenuItem::Size200: ChooseSize(kOfferedSizes[3]); break;
    case MenuItem::Size300: ChooseSize(kOfferedSizes[4]); break;
    case MenuItem::Size400: ChooseSize(kOfferedSizes[5]); break;
    case MenuItem::TwelveHour1: TwelveHour1Click(); break;
    case MenuItem::Seconds1: Seconds1Click(); break;
    case MenuItem::Date1: Date1Click(); break;
    case MenuItem::AddPlace1: AddPlace1Click(); break;
    case MenuItem::NewPlace1: NewPlace1Click(); break;
    case MenuItem::Appearance1:
    case MenuItem::Color1:
    case MenuItem::Size1:
    case MenuItem::MorePlaces1: break; // submenus
    }
}

} // namespace zorvane
