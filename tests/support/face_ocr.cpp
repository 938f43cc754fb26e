#include "tests/support/face_ocr.h"

#include <QDateTime>
#include <QTemporaryDir>

#include "tests/support/running_clock.h"

namespace zorvane::testing {

namespace {

// The face as OCR reads best: the text alone, dark on white with a white
// margin, larger. The bevel's edges and the face's color are left out, as
// tesseract may take an edge for a letter; the glyphs' smoothed edges are
// kept, stretched from the background's grey to white.
QImage OcrPage(const QImage& shot)
{
    constexpr int kBevel = 4, kMargin = 12, kScale = 4, kDark = 128;
    const QImage grey = shot.convertToFormat(QImage::Format_Grayscale8);
    const QRect inside = grey.rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    const int background = qGray(grey.pixel(inside.topLeft()));
    QRect text;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(grey.pixel(x, y)) < kDark)
                text |= QRect(x, y, 1, 1);
    QImage page(text.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_Grayscale8);
    page.fill(Qt::white);
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const int v = qGray(grey.pixel(text.x() + x, text.y() + y));
            const int white = qBound(0, v * 255 / qMax(1, background), 255);
            page.setPixel(kMargin + x, kMargin + y, qRgb(white, white, white));
        }
    return page.scaled(page.size() * kScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A page as text, one character a pixel at its first size, for a failure
// message that shows what was read.
QString AsText(const QImage& page)
{
    constexpr int kScale = 4;
    QString text;
    for (int y = 0; y < page.height(); y += kScale) {
        for (int x = 0; x < page.width(); x += kScale)
            text += qGray(page.pixel(x, y)) < 128 ? '#' : '.';
        text += '\n';
    }
    return text;
}

// Reads the face by OCR and says what went wrong, or nothing when it read
// the time. OCR now and then misreads a clean face, so a few shots are
// read; a face that hides its colons or a label reads wrong in every one.
} // namespace

QString MisreadOfTheTime(RunningClock& clock, const QString& format)
{
    constexpr int kShots = 3;
    QTemporaryDir dir;
    const QString png = dir.filePath("face.png");
    QString read;
    QStringList shown, reads;
    QImage page;
    for (int attempt = 0; attempt < kShots && !shown.contains(read); ++attempt) {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QImage shot = clock.Shot();
        const QDateTime after = QDateTime::currentDateTimeUtc();
        page = OcrPage(shot);
        if (!page.save(png))
            return "the page for OCR could not be saved";
        read = Run("tesseract", {png, "-", "--psm", "7"}).simplified();
        reads << read;
        shown.clear();
        for (QDateTime t = before.addSecs(-1); t <= after; t = t.addSecs(1))
            shown << t.toString(format);
    }
    if (shown.contains(read))
        return {};
    qInfo().noquote() << "the last page read:\n" + AsText(page);
    return "read \"" + reads.join("\", \"") + "\", expected one of " + shown.join(' ');
}

} // namespace zorvane::testing
