/*
 * Draws the strips for further places and keeps as many of them as asked for. PlaceRows holds the
 * looks in its own fields; a setter stores the new value and restyles the rows present, and
 * SetCount gives the same stored looks to rows added later. Texts go straight to a row, which
 * repaints itself, and a double-click comes back from the row's signal to one callback with its
 * number.
 */
#include "ui/main/place_rows.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/main/face_font.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

constexpr int kTextInset = 4; // between the bevels and the texts, left and right

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PlaceRowWidget::PlaceRowWidget(QWidget* parent) : BevelPanel(parent, /*clientEdge=*/false)
{
    setFocusPolicy(Qt::NoFocus);
}

void PlaceRowWidget::SetTexts(const PlaceRowTexts& texts)
{
    texts_ = texts;
    setAccessibleName(FromUtf8(texts.spoken)); // tells a listening reader of the change
    update();
}

void PlaceRowWidget::SetTextColor(std::int32_t color)
{
    textColor_ = color;
    update();
}

void PlaceRowWidget::paintEvent(QPaintEvent* event)
{
    BevelPanel::paintEvent(event);
    QPainter p(this);
    p.setPen(ToQColor(textColor_));
    const int inset = BevelInset() + kTextInset;
    const QRect text = rect().adjusted(inset, 0, -inset, 0);
    const QString right = texts_.day.empty() ? FromUtf8(texts_.time) : FromUtf8(texts_.time + " " + texts_.day);
    const int rightWidth = p.fontMetrics().horizontalAdvance(right);
    p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, right);
    // The time is measured and drawn whole, and the name gets what is left. In a text area 180
    // pixels wide with a time of 60, the name has 180 - 64 = 116 and ends in an ellipsis if it is
    // longer.
    const QRect left = text.adjusted(0, 0, -(rightWidth + kTextInset), 0);
    p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(FromUtf8(texts_.name), Qt::ElideRight, left.width()));
}

void PlaceRowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    emit DoubleClicked();
}

PlaceRows::PlaceRows(QWidget* parent, std::function<void(int)> doubleClicked)
    : QWidget(parent), doubleClicked_(std::move(doubleClicked))
{
}

void PlaceRows::SetCount(int count, int rowHeight)
{
    rowHeight_ = rowHeight;
    // A row may go in its own double-click: it is deleted once that is over.
    while (static_cast<int>(rows_.size()) > count) {
        // Hidden at once, because deleteLater leaves the widget alive until control is back in the
        // event loop.
        rows_.back()->hide();
        rows_.back()->deleteLater();
        rows_.pop_back();
    }
    while (static_cast<int>(rows_.size()) < count) {
        auto* row = new PlaceRowWidget(this);
        // The size before push_back is the new row's number. It stays true because rows are added
        // and removed only at the end.
        const int index = static_cast<int>(rows_.size());
        connect(row, &PlaceRowWidget::DoubleClicked, this, [this, index] { doubleClicked_(index); });
        Style(row);
        row->show();
        rows_.push_back(row);
    }
    // Needed even when the count is unchanged, as the row height may be new.
    LayOut();
}

void PlaceRows::Style(PlaceRowWidget* row) const
{
    row->SetColor(color_);
    row->SetTextColor(textColor_);
    row->SetBevels(inner_, outer_, bevelWidth_);
    row->setFont(DesignFont(QStringLiteral("MS Sans Serif"), fontPixels_, false));
}

void PlaceRows::SetScale(int fontPixels, int bevelWidth)
{
    fontPixels_ = fontPixels;
    bevelWidth_ = bevelWidth;
    for (PlaceRowWidget* row : rows_)
        Style(row);
}

void PlaceRows::SetColor(std::int32_t color)
{
    color_ = color;
    for (PlaceRowWidget* row : rows_)
        Style(row);
}

void PlaceRows::SetTextColor(std::int32_t color)
{
    textColor_ = color;
    for (PlaceRowWidget* row : rows_)
        Style(row);
}

void PlaceRows::SetBevels(Bevel inner, Bevel outer)
{
    inner_ = inner;
    outer_ = outer;
    for (PlaceRowWidget* row : rows_)
        Style(row);
}

void PlaceRows::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void PlaceRows::LayOut()
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setGeometry(0, static_cast<int>(i) * rowHeight_, width(), rowHeight_);
}

} // namespace zorvane
