#pragma once

#include <QIcon>
#include <QString>

// A PNG picture of the game's resources as an icon, with its @2x picture
// on a dense screen, as QIcon's own constructor takes them. It is read by
// Qt's own PNG reader alone: otherwise, format named or not, Qt loads every
// image-format plugin (Qt's SVG module with its own, libjpeg with JPEG's)
// to ask each whether it reads the file, a tenth of the start's work
// before the window was mapped.
QIcon pictureIcon(const QString& path);
