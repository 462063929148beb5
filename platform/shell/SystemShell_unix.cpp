#include "platform/shell/SystemShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void systemShellExecute(const QString& operation, const QString& file)
{
    // The desktop opens a web page with its browser and a mailto: address
    // with its mail program (xdg-open); it has no other verb.
    if (operation == QLatin1String("Open"))
        QDesktopServices::openUrl(QUrl(file));
}

}
