#pragma once

#include <QByteArray>
#include <QString>

// A Linux file name is bytes, in whatever encoding the folder was named
// with: an old archive or a USB stick may hold Latin-1 names. Qt reads them
// as UTF-8 and turns every byte that is not into U+FFFD, after which the
// file cannot be found again. These two keep every byte: each one that is
// not part of valid UTF-8 stands for itself as a lone surrogate, U+DC80 to
// U+DCFF, and goes back to its byte; valid UTF-8 reads as usual.
namespace platform {

QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

}
