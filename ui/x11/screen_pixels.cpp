/*
 * Converts places between Qt's scaled coordinates and screen pixels. Each conversion first finds
 * the screen holding the point, then scales the distance from that screen's origin, which is the
 * same in both systems.
 */
#include "ui/x11/screen_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zorvane {

namespace {

QRect PixelArea(const QScreen* s)
{
    const QRect g = s->geometry();
    const qreal ratio = s->devicePixelRatio();
    return QRect(g.topLeft(), QSize(qRound(g.width() * ratio), qRound(g.height() * ratio)));
}

// With origin 1280 and factor 1.25, x 1380 becomes 1280 + 100 * 1.25 = 1405. Rounding can shift a
// round trip: from origin 0, pixel 2 becomes 1.6, so 2, and returns as 2.5, so 3.
QPoint Scale(const QPoint& p, const QPoint& origin, qreal factor)
{
    const QPointF d = QPointF(p - origin) * factor;
    return origin + QPoint(static_cast<int>(std::lround(d.x())), static_cast<int>(std::lround(d.y())));
}

// The screen a point lies on, else the primary one.
const QScreen* ScreenFor(const QPoint& p, bool pixels)
{
    for (const QScreen* s : QGuiApplication::screens())
        if ((pixels ? PixelArea(s) : s->geometry()).contains(p))
            return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint ToScreenPixels(const QPoint& scaled)
{
    const QScreen* s = ScreenFor(scaled, false);
    return s ? Scale(scaled, s->geometry().topLeft(), s->devicePixelRatio()) : scaled;
}

QPoint FromScreenPixels(const QPoint& pixels)
{
    const QScreen* s = ScreenFor(pixels, true);
    return s ? Scale(pixels, s->geometry().topLeft(), 1.0 / s->devicePixelRatio()) : pixels;
}

QRect ScreenPixelRect(const QRect& scaledArea)
{
    // The top-left corner picks the screen, and its ratio scales the whole size, even for an area
    // reaching onto another screen.
    const QScreen* s = ScreenFor(scaledArea.topLeft(), false);
    const qreal ratio = s ? s->devicePixelRatio() : 1.0;
    return QRect(ToScreenPixels(scaledArea.topLeft()),
                 QSize(qRound(scaledArea.width() * ratio), qRound(scaledArea.height() * ratio)));
}

} // namespace zorvane
