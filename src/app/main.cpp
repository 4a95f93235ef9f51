#include "KorvaneMacApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    oxbeam::KorvaneMacApp entry;
    if (!entry.start()) return 0;
    return QApplication::exec();
}
