#include "face_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QtMath>

#include "reader_watch.h"
#include "system_colors.h"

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

QString FaceLabel::SpokenText() const
{
    return mnemonic_ ? WithoutMnemonics(text_) : text_;
}

void FaceLabel::SetText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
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
    update();
}

QSize FaceLabel::sizeHint() const
{
    if (!mnemonic_)
        return LayoutOf(text_).size; // a new second asks no font for metrics
    const QFontMetrics fm(font());
    return {fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text_).width(), fm.height()};
}

const FaceLabel::Layout& FaceLabel::LayoutOf(const QString& text) const
{
    auto it = layouts_.find(text);
    if (it == layouts_.end()) {
        Layout layout;
        layout.glyphs.setText(text);
        layout.glyphs.setTextFormat(Qt::PlainText);
        layout.glyphs.prepare(QTransform(), font());
        const QFontMetrics fm(font());
        layout.size = {fm.horizontalAdvance(text), fm.height()};
        it = layouts_.insert(text, layout);
    }
    return *it;
}

void FaceLabel::FitToText()
{
    if (!autoSize_)
        return;
    const QSize fitted = sizeHint();
    if (fitted != size()) // digits of one width: most seconds keep the size
        resize(fitted);
}

void FaceLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        layouts_.clear();
        LookChanged();
        FitToText();
    }
    QWidget::changeEvent(event);
}

// Qt asks for a paint when the window is exposed, and when a picture of
// the label is taken (a grab), which goes to the picture, never the screen.
void FaceLabel::paintEvent(QPaintEvent*)
{
    if (screen_ && !redirected(nullptr) && ShowOnScreen())
        return;
    QPainter p(this);
    Draw(p);
}

bool FaceLabel::ShowOnScreen()
{
    return screen_ && screen_->Show(text_, ScreenSize(), [this] { return Rendered(); });
}

QSize FaceLabel::ScreenSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {qCeil(width() * ratio), qCeil(height() * ratio)};
}

QImage FaceLabel::Rendered() const
{
    QImage image(ScreenSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(&image);
    Draw(p);
    return image;
}

void FaceLabel::Draw(QPainter& p) const
{
    p.setFont(font());
    p.fillRect(rect(), ToQColor(color_));
    p.setPen(ToQColor(textColor_));
    if (mnemonic_) {
        p.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, text_);
        return;
    }
    const Layout& layout = LayoutOf(text_);
    p.drawStaticText(QPointF((width() - layout.size.width()) / 2, 0), layout.glyphs);
}

} // namespace zorvane
