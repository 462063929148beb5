// The floor for a window that shows any text: the bare window with one label.
// Text makes Qt load fontconfig's configuration and build its font database
// before the window can be laid out, which an empty window never does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(470, 470);
    QLabel label(QStringLiteral("32"), &window);
    window.show();
    return QApplication::exec();
}
