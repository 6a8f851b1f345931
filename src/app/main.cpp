// The program block: one instance, the application title, the main window and
// the message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vorlix Contable");
    QMainWindow window;
    window.setWindowTitle("Vorlix Contable");
    window.show();
    return app.exec();
}
