// Plays ten quick taps (and a bust and a win among them) through the application's own
// sound player, at the spacing of a fast visit, then waits for the last to ring out.
// bench/sound-check records it from a null PulseAudio sink and counts what was heard.
#include "DesignSystem/QtSoundPlayer.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    oxbeam::QtSoundPlayer player;
    // Seconds between the triggers: 0.4 to 1.5 s, as darts are entered.
    const double gaps[] = {0.4, 1.5, 0.7, 0.4, 1.1, 0.5, 0.9, 0.4, 1.3};
    const char* sounds[] = {"Tink", "Tink", "Basso", "Tink", "Tink", "Tink", "Tink", "Tink", "Tink", "Glass"};
    double at = 0.5;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        // Precise: a coarse timer may fire seconds-long waits 5 % early or late, and so two
        // triggers at once.
        QTimer::singleShot(static_cast<int>(at * 1000), Qt::PreciseTimer, &app, [&player, &clock, name = sounds[i], i] {
            player.play(QString::fromLatin1(name));
            std::printf("trigger %d %s at %.3f s\n", i + 1, name, clock.elapsed() / 1000.0);
            std::fflush(stdout);
        });
        if (i < 9) at += gaps[i];
    }
    QTimer::singleShot(static_cast<int>((at + 2.0) * 1000), &app, [&] {
        std::printf("started %d of 10\n", player.startedCount());
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
