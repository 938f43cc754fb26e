// The face label's X path: each text shown from an image the X server
// keeps, and the expected texts' images made ahead.
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include "core/every_second.h"

#include "ui/main/face_label.h"

namespace zorvane {

QImage FaceLabel::RenderText(const QWidget& label, int index)
{
    return static_cast<const FaceLabel&>(label).Rendered(index);
}

void FaceLabel::ExpectTexts(const std::vector<std::string>& texts)
{
    if (texts.size() >= kMostTexts)
        return; // more than a label keeps: they are made as they come
    const std::string shown = shown_ >= 0 ? texts_[static_cast<std::size_t>(shown_)].utf8 : std::string();
    const bool wasShown = shown_ >= 0;
    // In the order they come, so that the search for the next text finds
    // it at once.
    texts_.clear();
    shown_ = -1;
    if (screen_)
        screen_->Forget();
    for (const std::string& text : texts)
        Keep(text);
    if (wasShown)
        shown_ = Keep(shown);
    expecting_ = true;
    preparedOn_ = 0;
    QueuePreparation();
}

bool FaceLabel::ExpectedTextsReady() const
{
    return !expecting_ || !screen_ || (preparedOn_ != 0 && preparedOn_ == internalWinId());
}

// Asked at each show, and cheap when nothing is to be made: the images are
// made when the label has its X window, after the event that showed it.
ZORVANE_EVERY_SECOND void FaceLabel::QueuePreparation()
{
    if (!screen_ || !expecting_ || preparationQueued_ || !internalWinId() || preparedOn_ == internalWinId())
        return;
    preparationQueued_ = true;
    QTimer::singleShot(0, this, &FaceLabel::PrepareTexts);
}

void FaceLabel::PrepareTexts()
{
    preparationQueued_ = false;
    if (!screen_ || !expecting_ || !isVisible())
        return; // a hidden label's size is not its shown one's yet
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (!screen_->Prepare(static_cast<int>(i), ScreenSizeOf(static_cast<int>(i)), RenderText))
            return;
    preparedOn_ = internalWinId();
}

ZORVANE_EVERY_SECOND bool FaceLabel::ShowOnScreen()
{
    const bool shown = screen_ && shown_ >= 0 && screen_->Show(shown_, ScreenSize(), RenderText);
    if (shown)
        QueuePreparation();
    return shown;
}

ZORVANE_EVERY_SECOND QSize FaceLabel::ScreenSize() const
{
    return ToScreen(size());
}

ZORVANE_EVERY_SECOND QSize FaceLabel::ToScreen(const QSize& area) const
{
    return {qCeil(area.width() * screenRatio_), qCeil(area.height() * screenRatio_)};
}

// A label sized by its text takes each text's size as it is shown.
QSize FaceLabel::SizeOf(int index) const
{
    return autoSize_ && index != shown_ ? Laid(index).size : size();
}

QSize FaceLabel::ScreenSizeOf(int index) const
{
    return ToScreen(SizeOf(index));
}

QImage FaceLabel::Rendered(int index) const
{
    const QSize area = SizeOf(index);
    QImage image(ToScreen(area), QImage::Format_RGB32);
    image.setDevicePixelRatio(screenRatio_);
    QPainter p(&image);
    Draw(p, index, area);
    return image;
}

} // namespace zorvane
