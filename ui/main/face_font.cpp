/*
 * Builds a font sized in pixels and shrinks it by measuring real text, each digit doubled before a
 * colon, since a font's digits may differ in width.
 */
#include "ui/main/face_font.h"

#include <QFontMetrics>
#include <QStringList>

namespace zorvane {

namespace {

int WidestHourText(const QFont& font)
{
    const QFontMetrics fm(font);
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d)
        widest = qMax(widest, fm.horizontalAdvance(QString(2, QChar(d)) + ':'));
    return widest;
}

} // namespace

QFont DesignFont(const QString& family, int pixels, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont FitToPitch(QFont font, int pitch)
{
    constexpr int kSmallestPixels = 8; // still digits a person can read
    // May stop at 8 with the text still wider than pitch; a font sized in points reports -1 here
    // and comes back unchanged.
    while (font.pixelSize() > kSmallestPixels && WidestHourText(font) > pitch)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace zorvane
