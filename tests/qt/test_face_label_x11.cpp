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

constexpr std::int32_t kGreen = 0x00FF00;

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

// A label on a window of its own, and the one check of how it looks.
struct LabelOnScreen {
    ReaderWatch readers;
    QWidget window;
    FaceLabel label{&window, readers};

    LabelOnScreen()
    {
        window.setGeometry(0, 0, 400, 200);
        label.move(10, 10);
    }

    // Fails the test unless the label shows as a label new to its text
    // does, in the same font and color.
    void ShowsAsAFreshLabel(const QString& what)
    {
        FaceLabel fresh(&window, readers);
        fresh.setFont(label.font());
        fresh.SetColor(label.color());
        fresh.move(10, 100);
        fresh.SetText(label.text().toStdString());
        fresh.show();
        QCOMPARE(label.size(), fresh.size());
        QTRY_VERIFY2_WITH_TIMEOUT(OnScreen(window, label) == OnScreen(window, fresh), qPrintable(what), 5000);
    }
};

} // namespace

class TestFaceLabelX11 : public QObject {
    Q_OBJECT
private slots:
    void keptImagesShowAsANewLabelsWould()
    {
        LabelOnScreen s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QVERIFY2(s.label.paintEngine() == nullptr, "the label draws through the X path");

        QStringList all;
        for (int i = 0; i < 70; ++i)
            all << QString::number(i * 37) + (i % 2 ? ":" : "");
        // Ten texts, the same again in a new font, all of them, then some
        // that were let go and some still kept.
        const QStringList texts = all.mid(0, 10) + all + all.mid(0, 5) + all.mid(60, 5);
        // The last text is one still kept in the new font: it comes again
        // in a new color at the same size, where no kept image may show.
        const int recolored = texts.size() - 1;
        for (int i = 0; i < texts.size() && !QTest::currentTestFailed(); ++i) {
            if (i == 10)
                s.label.setFont(QFont(s.label.font().family(), 20));
            if (i == recolored)
                s.label.SetColor(kGreen);
            s.label.SetText(texts[i].toStdString());
            s.ShowsAsAFreshLabel("text " + QString::number(i) + " \"" + texts[i] + "\"");
        }
    }

    // The minutes are made ahead once the label is shown, and again after
    // a new font and a new color; each then shows as a fresh label would,
    // with the one copy request. Hours of other widths are made at their own
    // sizes. A text not expected shows as before, through more requests.
    void expectedTextsShowWithOneRequest()
    {
        LabelOnScreen s;
        s.label.SetText("41");
        s.label.ExpectTexts(Minutes());
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));

        const auto everyMinuteTakesOneRequest = [&s](const QString& after) {
            QTRY_VERIFY2(s.label.ExpectedTextsReady(), qPrintable(after));
            for (const std::string& text : Minutes()) {
                if (text == "41" || QTest::currentTestFailed())
                    continue; // shown: no request at all
                QCOMPARE(RequestsDuring([&] { s.label.SetText(text); }), 1u);
                s.ShowsAsAFreshLabel(QString::fromStdString(text) + " " + after);
            }
        };
        everyMinuteTakesOneRequest("at the first show");
        s.label.setFont(QFont(s.label.font().family(), 20));
        s.label.SetText("41");
        everyMinuteTakesOneRequest("after a new font");
        s.label.SetColor(kGreen);
        s.label.SetText("41");
        everyMinuteTakesOneRequest("after a new color");

        QVERIFY(RequestsDuring([&] { s.label.SetText("60"); }) > 1u);
        s.ShowsAsAFreshLabel("a text not expected");

        const std::vector<std::string> hours{"12:", "1:", "2:", "10:", "11:"};
        s.label.ExpectTexts(hours);
        QTRY_VERIFY(s.label.ExpectedTextsReady());
        for (const std::string& text : hours) {
            s.label.SetText(text);
            s.ShowsAsAFreshLabel(QString::fromStdString(text));
        }
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateDisplay<TestFaceLabelX11, QApplication>(argc, argv, "none");
}

#include "test_face_label_x11.moc"
