// Starts up as the game does, with its font setup and dialog font, then
// tells on its standard output what Qt was given: the families it lists, the
// face the dialog font resolves to, and how the counter's "32" comes out in
// it: the number of grey levels in the drawing, and a digest of its pixels.
#include "platform/text/DialogFont.h"
#include "platform/text/EarlyFontSetup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdio>

int main(int argc, char* argv[])
{
    platform::EarlyFontSetup fontSetup;
    QApplication app(argc, argv);
    fontSetup.wait();
    platform::useDialogFontAsDefault();

    QImage drawing(48, 24, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    painter.setFont(QApplication::font());
    painter.setPen(Qt::black);
    painter.drawText(drawing.rect(), Qt::AlignCenter, QStringLiteral("32"));
    painter.end();
    QSet<QRgb> greys;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            greys.insert(drawing.pixel(x, y));
    }
    const QByteArray pixels(reinterpret_cast<const char*>(drawing.constBits()), drawing.sizeInBytes());
    std::printf("families=%s\nface=%s\ngreys=%lld\ndrawing=%s\n",
                qUtf8Printable(QFontDatabase::families().join(QLatin1Char(','))),
                qUtf8Printable(QFontInfo(QApplication::font()).family()), static_cast<long long>(greys.size()),
                QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex().constData());
    return 0;
}
