#pragma once

#include <QAudioSink>
#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {

// Plays one wave file at a time; lives in the sound service's own thread,
// where opening, decoding and feeding the sink cannot hold up the game.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Cuts off the sound still playing, then plays the file at path if it
    // is a wave file that can be played, and stays silent if not.
    void play(const QString& path);

private:
    bool soundServerReady();

    QPointer<QAudioSink> m_sink;
    bool m_soundServerSeen = false;
};

}
