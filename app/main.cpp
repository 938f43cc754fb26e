#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorvane");
    QWidget window;
    window.setWindowTitle("Zorvane");
    window.show();
    return app.exec();
}
