/*
 * Polls a growing log file and keeps in next_ the index of the first line not yet passed by a
 * successful wait.
 */
#include "SpeechLog.h"

#include "X11Harness.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

SpeechLog::SpeechLog() : path_(qEnvironmentVariable("VELMORA_SPEECH_LOG"))
{
}

QStringList SpeechLog::lines() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool SpeechLog::waitFor(const QString& text, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    QStringList said;
    do {
        said = lines();
        // Each pass reads the whole file again, so next_ stays right only while lines are added at
        // the end. A match at index 4 sets it to 5; a timeout leaves it, and the next wait
        // searches the same lines again.
        for (qsizetype line = next_; line < said.size(); ++line) {
            if (said[line].contains(text)) {
                next_ = line + 1;
                return true;
            }
        }
        QTest::qWait(50);
    } while (clock.elapsed() < timeout.count());
    qWarning().noquote() << "not said:" << text << "\nsaid since the last line found:\n  "
                         << said.mid(next_).join(QStringLiteral("\n  "));
    return false;
}

bool SpeechLog::keyThenHear(const QString& keys, const QString& text)
{
    return X11Harness::pressKeys(keys) && waitFor(text);
}
