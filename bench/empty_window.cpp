// The toolkit's floor: an empty Qt Widgets window with three labels and a
// 1000 ms timer that sets one of them, as a clock would.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    auto* layout = new QHBoxLayout(&window);
    QLabel* labels[3];
    for (auto*& label : labels) {
        label = new QLabel("00", &window);
        layout->addWidget(label);
    }
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { labels[2]->setText(QString::number(QTime::currentTime().second())); });
    timer.start(1000);
    window.resize(200, 70);
    window.show();
    return app.exec();
}
