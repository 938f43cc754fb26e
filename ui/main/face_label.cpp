#include "ui/main/face_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include "core/every_second.h"

#include "ui/main/reader_watch.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

QString WithoutMnemonics(QString text)
{
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// What a screen reader reads: the label's text as it shows, asked for only
// when one is listening.
class FaceLabelAccessible : public QAccessibleWidget {
public:
    explicit FaceLabelAccessible(FaceLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return static_cast<const FaceLabel*>(widget())->SpokenText();
    }
};

QAccessibleInterface* FaceLabelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zorvane::FaceLabel"))
        if (auto* label = qobject_cast<FaceLabel*>(object))
            return new FaceLabelAccessible(label);
    return nullptr;
}

} // namespace

FaceLabel::FaceLabel(QWidget* parent, const ReaderWatch& readers, bool mnemonic)
    : QWidget(parent), mnemonic_(mnemonic), readers_(readers)
{
    static const bool registered = (QAccessible::installFactory(FaceLabelFactory), true);
    Q_UNUSED(registered);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (!mnemonic_ && x11::LabelPainter::Supported()) {
        // Its parents and their children get X windows of their own too,
        // as Qt does by default, so that a widget laid over the panel (the
        // zone list) lies above it for the mouse as well as to the eye.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        screen_ = std::make_unique<x11::LabelPainter>(this);
    }
}

FaceLabel::~FaceLabel() = default;

QPaintEngine* FaceLabel::paintEngine() const
{
    return screen_ ? nullptr : QWidget::paintEngine();
}

QString FaceLabel::text() const
{
    return shown_ < 0 ? QString() : texts_[static_cast<std::size_t>(shown_)].text;
}

QString FaceLabel::SpokenText() const
{
    if (!spoken_.isEmpty())
        return spoken_;
    return mnemonic_ ? WithoutMnemonics(text()) : text();
}

void FaceLabel::KeepRightEdgeAt(int right)
{
    rightEdge_ = right;
    FitToText();
    if (rightEdge_ >= 0)
        move(rightEdge_ - width(), y());
}

ZORVANE_EVERY_SECOND void FaceLabel::SetText(std::string_view utf8)
{
    if (shown_ >= 0 && texts_[static_cast<std::size_t>(shown_)].utf8 == utf8)
        return;
    shown_ = Keep(utf8);
    FitToText();
    if (!isVisible() || !ShowOnScreen())
        update();
    if (readers_.Listening()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void FaceLabel::SetColor(std::int32_t color)
{
    color_ = color;
    LookChanged();
}

void FaceLabel::SetTextColor(std::int32_t color)
{
    textColor_ = color;
    LookChanged();
}

void FaceLabel::LookChanged()
{
    if (screen_)
        screen_->Forget();
    preparedOn_ = 0;
    QueuePreparation();
    update();
}

ZORVANE_EVERY_SECOND QSize FaceLabel::sizeHint() const
{
    if (shown_ < 0)
        return {0, QFontMetrics(font()).height()};
    if (!mnemonic_)
        return Laid(shown_).size; // a new second asks no font for metrics
    const QFontMetrics fm(font());
    return {fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text()).width(), fm.height()};
}

ZORVANE_EVERY_SECOND int FaceLabel::Keep(std::string_view utf8)
{
    // Texts are kept in the order they were first shown, and a clock shows
    // them in that order again: the search starts after the shown one.
    const std::size_t count = texts_.size();
    const auto first = static_cast<std::size_t>(shown_ + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (first + i) % count;
        if (texts_[at].utf8 == utf8)
            return static_cast<int>(at);
    }
    if (texts_.size() >= kMostTexts) {
        texts_.clear();
        expecting_ = false; // the texts were not those expected
        if (screen_)
            screen_->Forget();
    }
    Text text;
    text.utf8 = std::string(utf8);
    text.text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    texts_.push_back(std::move(text));
    return static_cast<int>(texts_.size() - 1);
}

ZORVANE_EVERY_SECOND const FaceLabel::Text& FaceLabel::Laid(int index) const
{
    Text& t = texts_[static_cast<std::size_t>(index)];
    if (!t.size.isValid()) {
        t.glyphs.setText(t.text);
        t.glyphs.setTextFormat(Qt::PlainText);
        t.glyphs.prepare(QTransform(), font());
        const QFontMetrics fm(font());
        t.size = {fm.horizontalAdvance(t.text), fm.height()};
    }
    return t;
}

ZORVANE_EVERY_SECOND void FaceLabel::FitToText()
{
    if (!autoSize_)
        return;
    const QSize fitted = sizeHint();
    if (fitted == size()) // digits of one width: most seconds keep the size
        return;
    if (rightEdge_ >= 0)
        setGeometry(rightEdge_ - fitted.width(), y(), fitted.width(), fitted.height());
    else
        resize(fitted);
}

void FaceLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        for (Text& t : texts_)
            t.size = QSize(); // to be laid out again
        LookChanged();
        FitToText();
    }
    QWidget::changeEvent(event);
}

bool FaceLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        TakeScreenRatio();
    return QWidget::event(event);
}

void FaceLabel::TakeScreenRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == screenRatio_)
        return;
    screenRatio_ = ratio;
    preparedOn_ = 0; // the kept images are made again at the new scale
    QueuePreparation();
}

void FaceLabel::resizeEvent(QResizeEvent* event)
{
    TakeScreenRatio();
    QWidget::resizeEvent(event);
}

// Qt asks for a paint when the window is exposed, and when a picture of
// the label is taken (a grab), which goes to the picture, never the screen.
void FaceLabel::paintEvent(QPaintEvent*)
{
    TakeScreenRatio();
    if (screen_ && !redirected(nullptr) && ShowOnScreen())
        return;
    QPainter p(this);
    Draw(p, shown_, size());
}

void FaceLabel::Draw(QPainter& p, int index, const QSize& area) const
{
    const QRect r(QPoint(), area);
    p.setFont(font());
    p.fillRect(r, ToQColor(color_));
    p.setPen(ToQColor(textColor_));
    if (index < 0)
        return;
    if (mnemonic_) {
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   texts_[static_cast<std::size_t>(index)].text);
        return;
    }
    const Text& t = Laid(index);
    p.drawStaticText(QPointF((area.width() - t.size.width()) / 2, 0), t.glyphs);
}

} // namespace zorvane
