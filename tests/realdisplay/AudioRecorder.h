#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>

// Records what the session's sound server plays, through the monitor of its
// null sink (VELMORA_PULSE_MONITOR), and tells the sounds in it apart.
class AudioRecorder {
public:
    struct Burst {
        std::chrono::milliseconds start;
        std::chrono::milliseconds length;
    };

    AudioRecorder() = default;
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;
    ~AudioRecorder();

    // Returns once the recording runs, so that nothing played afterwards is
    // missed.
    [[nodiscard]] bool start();
    // Records a little longer first, so that a sound begun just before is
    // taken whole.
    [[nodiscard]] bool stop();

    // Each stretch of sound, with quiet stretches shorter than a tenth of a
    // second counted as part of it.
    QList<Burst> bursts() const;
    // How long the recording was loud, the short quiet stretches left out.
    std::chrono::milliseconds loudTime() const;
    // The bursts as "start+length" in milliseconds, for a failing check to
    // tell what was heard.
    QString burstsText() const;

private:
    QList<bool> loudWindows() const;

    QTemporaryDir directory_;
    QProcess parec_;
    QList<std::int16_t> samples_;
};
