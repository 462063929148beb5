#include "board/frmVelmora.h"
#include "platform/DialogFont.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useDialogFontAsDefault();

    frmVelmora window;
    QObject::connect(&window, &frmVelmora::unloaded, &app, &QCoreApplication::quit);
    window.show();
    return QApplication::exec();
}
