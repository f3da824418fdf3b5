// Saves what the display shows as a PNG, for tests that picture separate programs on a virtual display:
// the whole screen, or what it shows of one window, in that window's own pixels.
//
//     screen_grab FILE.png [WINDOW]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_grab FILE.png [WINDOW]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const WId window = argc > 2 ? QByteArray(argv[2]).toULongLong() : 0;
    return screen->grabWindow(window).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
