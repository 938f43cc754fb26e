// The face label's kept texts and images where they are used: on an X
// display, through the X path that sends a kept image to the screen (the
// offscreen platform switches that path off). Through more texts than a
// label keeps, a new font and a new color, each text shows on the screen as it does on
// a label new to it; the texts it was told to expect are made ahead and
// each then shows with one request to the X server.
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <xcb/xcb.h>

#include "ui/main/face_label.h"
#include "ui/main/reader_watch.h"
#include "ui/x11/x11_connection.h"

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

// The requests sent to the X server while `show` runs, counted by the
// sequence numbers of two round trips around it.
template <typename Show>
unsigned RequestsDuring(Show show)
{
    xcb_connection_t* c = x11::Connection();
    const auto mark = [c] {
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
        std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
        return cookie.sequence;
    };
    const unsigned before = mark();
    show();
    return mark() - before - 1;
}

std::vector<std::string> Minutes()
{
    std::vector<std::string> texts;
    for (int m = 0; m < 60; ++m)
        texts.push_back((m < 10 ? "0" : "") + std::to_string(m));
    return texts;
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

    // The minutes are made ahead once the label is shown, and again after
    // a new font and a new color; each then shows as a fresh label would,
    // with the one copy request. Hours of other widths are made at their own
    // sizes. A text not expected shows as before, through more requests.
    void expectedTextsShowWithOneRequest()
    {
        ReaderWatch readers;
        QWidget window;
        window.setGeometry(0, 0, 400, 200);
        FaceLabel label(&window, readers);
        label.move(10, 10);
        label.SetText("41");
        label.ExpectTexts(Minutes());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto showsAsAFreshLabel = [&](const std::string& text) {
            FaceLabel fresh(&window, readers);
            fresh.setFont(label.font());
            fresh.SetColor(label.color());
            fresh.move(10, 100);
            fresh.SetText(text);
            fresh.show();
            QCOMPARE(label.size(), fresh.size());
            QTRY_VERIFY2_WITH_TIMEOUT(OnScreen(window, label) == OnScreen(window, fresh), text.c_str(), 5000);
        };
        const auto everyMinuteTakesOneRequest = [&](const char* after) {
            QTRY_VERIFY2(label.ExpectedTextsReady(), after);
            for (const std::string& text : Minutes()) {
                if (text == "41")
                    continue; // shown: no request at all
                QCOMPARE(RequestsDuring([&] { label.SetText(text); }), 1u);
                showsAsAFreshLabel(text);
            }
        };
        everyMinuteTakesOneRequest("at the first show");
        label.setFont(QFont(label.font().family(), 20));
        label.SetText("41");
        everyMinuteTakesOneRequest("after a new font");
        label.SetColor(0x00FF00);
        label.SetText("41");
        everyMinuteTakesOneRequest("after a new color");

        QVERIFY(RequestsDuring([&] { label.SetText("60"); }) > 1u);
        showsAsAFreshLabel("60");

        const std::vector<std::string> hours{"12:", "1:", "2:", "10:", "11:"};
        label.ExpectTexts(hours);
        QTRY_VERIFY(label.ExpectedTextsReady());
        for (const std::string& text : hours) {
            label.SetText(text);
            showsAsAFreshLabel(text);
        }
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestFaceLabelX11, QApplication>(argc, argv, "none");
}

#include "test_face_label_x11.moc"
