#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oxbeam"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmira — Oxbeam"));
    window.resize(1240, 800);
    window.show();
    return QApplication::exec();
}
