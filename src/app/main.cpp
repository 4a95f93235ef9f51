#include "KorvaneMacApp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The installed desktop entry's id, so the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.velmira.Oxbeam"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/oxbeam/app-icon.svg")));
    oxbeam::KorvaneMacApp entry;
    if (!entry.start()) return 0;
    return QApplication::exec();
}
