// The yardstick for the program's start-up: an empty Qt main window, shown the way Tarabead shows
// its own (QApplication, one QMainWindow, show, exec).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.show();
    return QApplication::exec();
}
