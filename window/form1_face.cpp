// The face a user chooses: its size, 12 or 24 hours, seconds and the date.
// Each choice is shown at once and kept as it is made.
#include "core/every_second.h"

#include "window/form1.h"

namespace zorvane {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr const char* kNameDateSeparator = ", ";

} // namespace

void TForm1::ReadFace(const ProfileReader& file)
{
    const std::optional<FaceSettings> stored = ReadFaceSettings(file);
    state_.faceOwned = stored.has_value();
    if (stored)
        state_.face = *stored;
}

// The view is told of the layout, the digits' texts and the timer's period
// only when they change, so the design's face tells it no layout or period.
void TForm1::ApplyFace()
{
    const FaceLayout layout = LayoutFor(state_.face);
    if (layout != state_.layout) {
        state_.layout = layout;
        view_.SetFaceLayout(layout);
    }
    DayTexts day = DayTextsFor(state_.face);
    if (day != state_.dayTexts) {
        view_.ExpectTexts(Control::lblHour, day.hours);
        view_.ExpectTexts(Control::lblMin, day.minutes);
        state_.dayTexts = std::move(day);
    }
    const int period = state_.face.seconds ? 1 : kSecondsPerMinute;
    if (period != state_.wakePeriod) {
        state_.wakePeriod = period;
        view_.SetWakePeriod(period);
    }
    CheckFaceItems();
    OfferSizes();
}

void TForm1::ApplyBevels(const Look& look)
{
    view_.SetBevels(look.inner, look.outer, Scaled(look.width, state_.face.size));
}

void TForm1::CheckFaceItems()
{
    for (std::size_t i = 0; i < kSizeItems.size(); ++i)
        view_.SetChecked(kSizeItems[i], kOfferedSizes[i] == state_.face.size);
    view_.SetChecked(MenuItem::TwelveHour1, state_.face.TwelveHour());
    view_.SetChecked(MenuItem::Seconds1, state_.face.seconds);
    view_.SetChecked(MenuItem::Date1, state_.face.date);
}

// The clock at a size must fit the primary screen's work area, title bar
// and the rows of more places included.
bool TForm1::SizeFits(int size) const
{
    const WindowRect area = view_.PrimaryWorkArea();
    const int se = state_.sizeExtra;
    const int outerHeight = (state_.titleBar && view_.DrawsFrames() ? TitleBarOuterHeightAt(se, size)
                                                                    : FramelessOuterHeightAt(se, size)) +
                            PlacesHeightAt(size);
    return ClockOnlySizeAt(se, size).width <= area.width && outerHeight <= area.height;
}

void TForm1::OfferSizes()
{
    for (std::size_t i = 0; i < kSizeItems.size(); ++i)
        view_.SetEnabled(kSizeItems[i], SizeFits(kOfferedSizes[i]));
}

// A new size closes the list and keeps the window's outer top-left corner.
void TForm1::ChooseFace(const FaceSettings& face)
{
    const bool resized = face.size != state_.face.size;
    const bool rowsChange = resized || face.hours != state_.face.hours;
    state_.face = face;
    state_.faceOwned = true;
    ApplyFace();
    if (rowsChange)
        FollowFace();
    if (resized) {
        view_.SetClientSize(ClockOnly());
        ApplyBevels(IsLook(state_.appearanceStyle) ? kLooks[state_.appearanceStyle] : kDesignLook);
    }
    ShowLocalTime();
    ShowZoneName();
    SaveChoice();
}

// A size that does not fit is greyed in the menu; should it be chosen all
// the same, the checks go back to the size there is.
void TForm1::ChooseSize(int size)
{
    if (size == state_.face.size || !SizeFits(size)) {
        CheckFaceItems();
        return;
    }
    FaceSettings face = state_.face;
    face.size = size;
    ChooseFace(face);
}

void TForm1::StepSize(bool larger)
{
    if (const std::optional<int> next = SteppedSize(state_.face.size, larger, [this](int s) { return SizeFits(s); }))
        ChooseSize(*next);
}

void TForm1::TwelveHour1Click()
{
    FaceSettings face = state_.face;
    face.hours = face.TwelveHour() ? kTwentyFourHours : kTwelveHours;
    ChooseFace(face);
}

void TForm1::Seconds1Click()
{
    FaceSettings face = state_.face;
    face.seconds = !face.seconds;
    ChooseFace(face);
}

void TForm1::Date1Click()
{
    FaceSettings face = state_.face;
    face.date = !face.date;
    ChooseFace(face);
}

void TForm1::DotsPerInchChanged()
{
    state_.sizeExtra = SizeExtraFor(view_.DotsPerInchX());
    view_.SetFaceLayout(state_.layout); // the same design pixels, at the view's new scale
    FollowFace();
    view_.SetClientSize(ClockOnly());
    ApplyBevels(IsLook(state_.appearanceStyle) ? kLooks[state_.appearanceStyle] : kDesignLook);
    OfferSizes();
}

// The name, and with the date chosen the zone's date beside it; a screen
// reader hears the date in full words.
void TForm1::ShowZoneName()
{
    const std::string& name = state_.zoneName;
    std::string spoken;
    if (!state_.face.date) {
        state_.shownDate.reset();
        Show(Control::lblQTH, name);
    } else {
        const CalendarDate date = ZoneDate(state_.utcTime, state_.zoneOffset);
        state_.shownDate = date;
        const auto withName = [&name](const std::string& d) {
            return name.empty() ? d : name + kNameDateSeparator + d;
        };
        const DateFormatter& format = formatDate_;
        Show(Control::lblQTH,
             withName(format ? format(date, DateLength::Short) : EnglishDate(date, DateLength::Short)));
        spoken = withName(format ? format(date, DateLength::Long) : EnglishDate(date, DateLength::Long));
    }
    if (spoken != state_.spokenName) {
        state_.spokenName = spoken;
        view_.SetSpokenText(Control::lblQTH, spoken);
    }
}

// The date changes where the zone's midnight falls, with the hour and
// minute that show it.
ZORVANE_EVERY_SECOND void TForm1::FollowDate()
{
    if (state_.shownDate != ZoneDate(state_.utcTime, state_.zoneOffset))
        ShowZoneName();
}

} // namespace zorvane
