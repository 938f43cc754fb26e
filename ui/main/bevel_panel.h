#pragma once
// A panel with a sunken client edge and two bevels painted ring by ring.
#include <QWidget>
#include <cstdint>

#include "window/looks.h"

namespace zorvane {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientEdge = 2; // the window system's sunken edge

    explicit BevelPanel(QWidget* parent = nullptr, bool clientEdge = true);

    void SetBevels(Bevel inner, Bevel outer, int width);
    Bevel innerBevel() const { return inner_; }
    Bevel outerBevel() const { return outer_; }
    int bevelWidth() const { return width_; }
    // The pixels the bevels take on each side, inside the client edge.
    int BevelInset() const;

    void SetColor(std::int32_t color);
    std::int32_t color() const { return color_; }

    // Places a child by coordinates within the client area.
    void PlaceInClient(QWidget* child, int left, int top) const;

    // Lays out the child docked to the bottom inside the bevels.
    void SetBottomDocked(QWidget* child);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DockBottom();
    int EdgeWidth() const { return clientEdge_ ? kClientEdge : 0; }

    Bevel inner_ = kDesignLook.inner;
    Bevel outer_ = kDesignLook.outer;
    int width_ = kDesignLook.width;
    std::int32_t color_ = 0xFFFF00;
    QWidget* docked_ = nullptr;
    bool clientEdge_ = true;
};

} // namespace zorvane
