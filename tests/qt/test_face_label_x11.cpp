// The face label's kept texts and images where they are used: on an X
// display, through the X path that sends a kept image to the screen (the
// offscreen platform switches that path off). Through more texts than a
// label keeps, a new font and a new color, each text shows on the screen as it does on
// a label new to it.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "ui/main/face_label.h"
#include "ui/main/reader_watch.h"

#include "tests/support/x_session.h"

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// What the X server shows of a widget, read back from it.
QImage OnScreen(const QWidget& window, const QWidget& w)
{
    const QPoint at = w.mapTo(&window, QPoint(0, 0));
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), w.width(), w.height()).toImage();
}

} // namespace

class TestFaceLabelX11 : public QObject {
    Q_OBJECT
private slots:
    void keptImagesShowAsANewLabelsWould()
    {
        ReaderWatch readers;
        QWidget window;
        window.setGeometry(0, 0, 400, 200);
        FaceLabel label(&window, readers);
        label.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(label.paintEngine() == nullptr, "the label draws through the X path");

        QStringList all;
        for (int i = 0; i < 70; ++i)
            all << QString::number(i * 37) + (i % 2 ? ":" : "");
        // Ten texts, the same again in a new font, all of them, then some
        // that were let go and some still kept.
        const QStringList texts = all.mid(0, 10) + all + all.mid(0, 5) + all.mid(60, 5);
        // The last text is one still kept in the new font: it comes again
        // in a new color at the same size, where no kept image may show.
        const int recolored = texts.size() - 1;
        constexpr std::int32_t kGreen = 0x00FF00;
        for (int i = 0; i < texts.size(); ++i) {
            if (i == 10)
                label.setFont(QFont(label.font().family(), 20));
            if (i == recolored)
                label.SetColor(kGreen);
            label.SetText(texts[i].toStdString());
            FaceLabel fresh(&window, readers);
            fresh.setFont(label.font());
            if (i == recolored)
                fresh.SetColor(kGreen);
            fresh.move(10, 100);
            fresh.SetText(texts[i].toStdString());
            fresh.show();
            QCOMPARE(label.size(), fresh.size());
            QTRY_VERIFY2_WITH_TIMEOUT(OnScreen(window, label) == OnScreen(window, fresh),
                                      qPrintable("text " + QString::number(i) + " \"" + texts[i] + "\""), 5000);
        }
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestFaceLabelX11, QApplication>(argc, argv, "none");
}

#include "test_face_label_x11.moc"
