#include "board/PictureIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

QPixmap readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // Qt reads the ratio of 2 from an @2x name.
    return QPixmap::fromImage(reader.read());
}

}

QIcon pictureIcon(const QString& path)
{
    QIcon icon(readPng(path));
    // QIcon takes the @2x picture only where some screen is denser than 1x.
    const QString densePath = path.chopped(4) + QStringLiteral("@2x.png");
    if (qApp->devicePixelRatio() > 1.0 && QFile::exists(densePath))
        icon.addPixmap(readPng(densePath));
    return icon;
}
