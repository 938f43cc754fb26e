#pragma once
// A label of the clock face: plain text only, sized to its text with its
// left edge kept, repainted only when its text or colors change.
//
// A digit label shows the same few texts over and over, so each text is
// kept as it came (its UTF-8 bytes), made a string and laid out once (its
// glyphs and width kept): a new second makes no string, shapes no text and
// asks the screen nothing. A new text on a shown label is
// painted at once, which spares the event loop a wake-up of its own. On X
// a digit label has a window of its own and shows each text from an image
// the X server keeps (x11::LabelPainter), past Qt's repaint; the texts it
// is told to expect are laid out and made images ahead.
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/x11/x11_label_painter.h"

namespace zorvane {

class ReaderWatch;

class FaceLabel : public QWidget {
    Q_OBJECT
public:
    // readers: whether a screen reader listens, for the label's name changes.
    // mnemonic: "&" underlines the next character and "&&" shows one "&".
    FaceLabel(QWidget* parent, const ReaderWatch& readers, bool mnemonic = false);
    ~FaceLabel() override;

    void SetText(std::string_view utf8); // a no-op when the text is unchanged
    // Every text the label will show: on X their images are made once the
    // label is on the screen, in one go while the event loop is idle, and
    // again after a new font, color or scale, so that no new text is made
    // as it is shown.
    void ExpectTexts(const std::vector<std::string>& texts);
    bool ExpectedTextsReady() const; // whether each expected text's image is kept
    QString text() const;
    QString SpokenText() const; // the text as it reads, without mnemonic marks

    void SetColor(std::int32_t color); // the background
    std::int32_t color() const { return color_; }
    void SetTextColor(std::int32_t color);
    std::int32_t textColor() const { return textColor_; }

    // Docked labels keep the size their parent gives them.
    void SetAutoSize(bool on) { autoSize_ = on; }
    // A label sized by its text keeps its right edge here (x in its
    // parent) instead of its left edge; -1: its left edge.
    void KeepRightEdgeAt(int right);
    // What a screen reader reads in place of the text; empty: the text.
    void SetSpokenText(const QString& spoken) { spoken_ = spoken; }

    QSize sizeHint() const override;
    QPaintEngine* paintEngine() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Past this, a label's texts keep changing (a zone name a second, say): its
    // kept texts and images start over rather than grow.
    static constexpr std::size_t kMostTexts = 64;

    struct Text {
        std::string utf8;
        QString text;
        QStaticText glyphs; // for the font as it is, laid out when first drawn
        QSize size;         // the text's advance, the font's height; invalid until then
    };
    int Keep(std::string_view utf8); // the kept text's index, kept anew if need be
    const Text& Laid(int index) const;
    void FitToText();
    void Draw(QPainter& painter, int index, const QSize& area) const;
    QSize ScreenSize() const;                // the label's size in screen pixels
    QSize SizeOf(int index) const;           // the label's size with that text shown
    QSize ScreenSizeOf(int index) const;     // the same in screen pixels
    QSize ToScreen(const QSize& area) const; // from the label's pixels to the screen's
    QImage Rendered(int index) const;        // that text at that size
    // The painter's way back to a label: a plain function, as a new second
    // must not build a function object.
    static QImage RenderText(const QWidget& label, int index);
    bool ShowOnScreen();
    void QueuePreparation();
    void PrepareTexts();
    void LookChanged();
    // The screen's scale is taken again whenever Qt paints, resizes or moves
    // the label to another screen, which it does when the scale changes.
    void TakeScreenRatio();

    std::int32_t color_ = 0xFFFF00;
    std::int32_t textColor_ = 0;
    bool mnemonic_ = false;
    const ReaderWatch& readers_;
    bool autoSize_ = true;
    mutable std::vector<Text> texts_; // a digit label's 60 (or 24) texts; any label's at most kMostTexts
    int shown_ = -1;                  // in texts_
    qreal screenRatio_ = 1;
    std::unique_ptr<x11::LabelPainter> screen_; // null where Qt paints the label
    bool expecting_ = false;                    // texts_ begins with the expected texts
    WId preparedOn_ = 0;                        // the X window whose kept images hold them all; 0: none
    bool preparationQueued_ = false;
    int rightEdge_ = -1;
    QString spoken_;
};

} // namespace zorvane
