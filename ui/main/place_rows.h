#pragma once
// The rows of more places beneath the clock panel: each a strip in the
// panel's colors and look, the place's name on the left, its time and day
// mark on the right. A screen reader reads each row as it reads aloud
// ("Tokyo, 04:05, +1 day"). A double-click on a row is reported by row.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "window/face_layout.h"
#include "window/place_row.h"

#include "ui/main/bevel_panel.h"

namespace zorvane {

class PlaceRowWidget : public BevelPanel {
    Q_OBJECT
public:
    explicit PlaceRowWidget(QWidget* parent);

    void SetTexts(const PlaceRowTexts& texts);
    const PlaceRowTexts& texts() const { return texts_; }
    void SetTextColor(std::int32_t color);

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PlaceRowTexts texts_;
    std::int32_t textColor_ = 0;
};

class PlaceRows : public QWidget {
    Q_OBJECT
public:
    PlaceRows(QWidget* parent, std::function<void(int)> doubleClicked);

    // count rows of rowHeight pixels, top to bottom; new rows are empty.
    void SetCount(int count, int rowHeight);
    int count() const { return static_cast<int>(rows_.size()); }
    int RowsHeight() const { return count() * rowHeight_; }
    PlaceRowWidget* Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    // The panel's looks, which every row takes.
    void SetColor(std::int32_t color);
    void SetTextColor(std::int32_t color);
    void SetBevels(Bevel inner, Bevel outer);
    // The face's size: the rows' font height and bevel width in pixels.
    void SetScale(int fontPixels, int bevelWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void Style(PlaceRowWidget* row) const;

    std::vector<PlaceRowWidget*> rows_;
    std::function<void(int)> doubleClicked_;
    int rowHeight_ = 0;
    int fontPixels_ = kNameFontPixels;
    int bevelWidth_ = kRowBevelWidth;
    std::int32_t color_ = 0xFFFF00;
    std::int32_t textColor_ = 0;
    Bevel inner_ = kDesignLook.inner;
    Bevel outer_ = kDesignLook.outer;
};

} // namespace zorvane
