#pragma once
// A label of the clock face: plain text only, sized to its text with its
// left edge kept, repainted only when its text or colors change.
//
// A digit label shows the same few texts over and over, so each text is
// laid out once (its glyphs and width kept) and a new second only draws
// glyphs: no text shaping each second. A new text on a shown label is
// painted at once, which spares the event loop a wake-up of its own. On X
// a digit label has a window of its own and shows each text from an image
// the X server keeps (x11::LabelPainter), past Qt's repaint.
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "x11_label_painter.h"

namespace zorvane {

class ReaderWatch;

class FaceLabel : public QWidget {
    Q_OBJECT
public:
    // readers: whether a screen reader listens, for the label's name changes.
    // mnemonic: "&" underlines the next character and "&&" shows one "&".
    FaceLabel(QWidget* parent, const ReaderWatch& readers, bool mnemonic = false);
    ~FaceLabel() override;

    void SetText(const QString& text); // a no-op when the text is unchanged
    QString text() const { return text_; }
    QString SpokenText() const; // the text as it reads, without mnemonic marks

    void SetColor(std::int32_t color); // the background
    std::int32_t color() const { return color_; }
    void SetTextColor(std::int32_t color);
    std::int32_t textColor() const { return textColor_; }

    // Docked labels keep the size their parent gives them.
    void SetAutoSize(bool on) { autoSize_ = on; }

    QSize sizeHint() const override;
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout {
        QStaticText glyphs;
        QSize size; // the text's advance, the font's height
    };
    const Layout& LayoutOf(const QString& text) const;
    void FitToText();
    void Draw(QPainter& painter) const;
    QSize ScreenSize() const; // the label's size in screen pixels
    QImage Rendered() const;  // at that size
    bool ShowOnScreen();
    void LookChanged();

    QString text_;
    std::int32_t color_ = 0xFFFF00;
    std::int32_t textColor_ = 0;
    bool mnemonic_ = false;
    const ReaderWatch& readers_;
    bool autoSize_ = true;
    mutable QHash<QString, Layout> layouts_; // for the font as it is; a digit label holds at most 60
    std::unique_ptr<x11::LabelPainter> screen_; // null where Qt paints the label
};

} // namespace zorvane
