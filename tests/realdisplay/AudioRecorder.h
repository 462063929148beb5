#pragma once

#include <QElapsedTimer>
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
    // Until the recording has been loud that long, however late the sound
    // comes within a generous time.
    [[nodiscard]] bool waitForLoudTime(std::chrono::milliseconds loud);
    // Until count sounds have been heard whole, a quiet stretch after the
    // last, or a generous time has gone; what was heard tells which.
    void waitForSounds(qsizetype count);
    // Records until the recording holds what was played up to now and tail
    // more (the sound server may hand it on late), so that a sound begun just
    // before is taken whole and one that should not come has had the time to.
    [[nodiscard]] bool stop(std::chrono::milliseconds tail = std::chrono::milliseconds(300));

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
    // The recording so far into samples_.
    void load();
    std::chrono::milliseconds recordedTime() const;

    QTemporaryDir directory_;
    QProcess parec_;
    QList<std::int16_t> samples_;
    // Since the recording ran.
    QElapsedTimer clock_;
};
