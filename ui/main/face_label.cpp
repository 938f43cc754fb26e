#include "face_label.h"

#include <QEvent>
#include <QPainter>

#include "system_colors.h"

namespace zorvane {

FaceLabel::FaceLabel(QWidget* parent, bool mnemonic) : QWidget(parent), mnemonic_(mnemonic)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FaceLabel::SetText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // Screen readers get the text as it reads, without the mnemonic marks.
    setAccessibleName(mnemonic_ ? QString(text).replace("&&", "\x01").remove('&').replace('\x01', '&') : text);
    FitToText();
    update();
}

void FaceLabel::SetColor(std::int32_t color)
{
    color_ = color;
    update();
}

void FaceLabel::SetTextColor(std::int32_t color)
{
    textColor_ = color;
    update();
}

QSize FaceLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int flags = Qt::TextSingleLine | (mnemonic_ ? Qt::TextShowMnemonic : 0);
    return {fm.size(flags, text_).width(), fm.height()};
}

void FaceLabel::FitToText()
{
    if (autoSize_)
        resize(sizeHint());
}

void FaceLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        FitToText();
    QWidget::changeEvent(event);
}

void FaceLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(color_));
    p.setPen(ToQColor(textColor_));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine |
                      (mnemonic_ ? Qt::TextShowMnemonic : Qt::TextDontClip);
    p.drawText(rect(), flags, text_);
}

} // namespace zorvane
