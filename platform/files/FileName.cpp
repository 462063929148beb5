/*
 * Both directions walk the name once and convert the stretch since the last escape in one piece
 * when they meet the next escape or the end.
 */
#include "platform/files/FileName.h"

#include <QByteArrayView>

namespace platform {

namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kEscapeBase = 0xDC00;
constexpr qsizetype kLongestSequence = 4;

// How long the UTF-8 sequence is that starts at start, or 0 if none does.
qsizetype sequenceAt(const QByteArray& bytes, qsizetype start)
{
    // The shortest valid length wins, so this takes one character at a time: C3 A9 fails at 1 and
    // gives 2, while a lone C3 at the end gives 0.
    for (qsizetype length = 1; length <= kLongestSequence && start + length <= bytes.size(); ++length) {
        if (QByteArrayView(bytes.constData() + start, length).isValidUtf8())
            return length;
    }
    return 0;
}

}

QString fileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    qsizetype run = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = sequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + run, at - run);
        // Byte 0xE9 becomes U+DCE9; the unsigned cast keeps a negative char from lowering the
        // base.
        name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    return name + QString::fromUtf8(bytes.constData() + run, at - run);
}

QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        // A low surrogate after a high one is half of a real character, not an escape: U+1F480 is
        // D83D DC80.
        const bool pairsWithPrevious = at > 0 && name[at - 1].isHighSurrogate();
        if (unit < kFirstEscape || unit > kLastEscape || pairsWithPrevious)
            continue;
        bytes += QStringView(name).mid(run, at - run).toUtf8();
        bytes += static_cast<char>(unit - kEscapeBase);
        run = at + 1;
    }
    return bytes + QStringView(name).mid(run).toUtf8();
}

}
