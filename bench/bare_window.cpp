// The floor for the game's start-up: an empty Qt window as large as the
// game's, with nothing of the game in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(470, 470);
    window.show();
    return QApplication::exec();
}
