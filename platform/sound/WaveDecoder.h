#pragma once

#include "platform/sound/TimeLimitedFile.h"

#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

struct sf_private_tag; // libsndfile's SNDFILE

namespace platform {

// The audio of a wave file as a read-only stream of whole frames of native
// floats, decoded a chunk at a time: a long file costs no more memory than a
// short one. A file that stops answering ends the stream early rather than
// holding up its reader.
class WaveDecoder : public QIODevice {
public:
    // Null unless path names a regular file that can be read, is a wave
    // file libsndfile decodes, and holds at least one frame, and its header
    // could be read by deadline. Never waits on a FIFO or a device.
    static std::unique_ptr<WaveDecoder> open(const QString& path, TimeLimitedFile::Clock::time_point deadline);

    ~WaveDecoder() override;

    int sampleRate() const { return sampleRate_; }
    int channelCount() const { return channelCount_; }

    bool isSequential() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // What libsndfile reads the file through.
    struct Source {
        std::unique_ptr<TimeLimitedFile> file;
        qint64 position = 0;
        TimeLimitedFile::Clock::time_point deadline;
    };

    WaveDecoder(std::unique_ptr<Source> source, sf_private_tag* file, int sampleRate, int channelCount, qint64 frames);
    qint64 bytesPerFrame() const { return channelCount_ * qint64(sizeof(float)); }

    std::unique_ptr<Source> source_;
    sf_private_tag* file_;
    int sampleRate_;
    int channelCount_;
    qint64 framesLeft_;
    std::vector<float> chunk_;
};

}
