#include "platform/sound/WaveDecoder.h"

#include "platform/files/FileName.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Samples decoded per read: 0.2 s of mono at 44.1 kHz, 64 KiB as floats.
constexpr qint64 kChunkSamples = 16384;

bool isWave(const SF_INFO& info)
{
    const int container = info.format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
}

}

std::unique_ptr<WaveDecoder> WaveDecoder::open(const QString& path)
{
    // O_NONBLOCK keeps a FIFO or a device from holding the open up; only a
    // regular file gets past fstat, and for one the flag changes nothing.
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // libsndfile owns the descriptor from here on: it closes it in sf_close,
    // and by itself when the open fails.
    SF_INFO info {};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file)
        return nullptr;
    if (!isWave(info) || info.frames <= 0) {
        sf_close(file);
        return nullptr;
    }
    std::unique_ptr<WaveDecoder> decoder(new WaveDecoder(file, info.samplerate, info.channels, info.frames));
    decoder->QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return decoder;
}

WaveDecoder::WaveDecoder(sf_private_tag* file, int sampleRate, int channelCount, qint64 frames)
    : file_(file)
    , sampleRate_(sampleRate)
    , channelCount_(channelCount)
    , framesLeft_(frames)
    , chunk_(kChunkSamples)
{
}

WaveDecoder::~WaveDecoder()
{
    sf_close(file_);
}

bool WaveDecoder::isSequential() const
{
    return true;
}

qint64 WaveDecoder::bytesAvailable() const
{
    // Zero, and so atEnd(), once the last frame has been read.
    return framesLeft_ * bytesPerFrame() + QIODevice::bytesAvailable();
}

qint64 WaveDecoder::readData(char* data, qint64 maxSize)
{
    const sf_count_t wanted = std::min({maxSize / bytesPerFrame(), kChunkSamples / channelCount_, framesLeft_});
    // Through chunk_, since data need not be aligned for samples.
    const sf_count_t decoded = sf_readf_float(file_, chunk_.data(), wanted);
    // A file cut short ends at its last whole frame.
    framesLeft_ = decoded < wanted ? 0 : framesLeft_ - decoded;
    std::memcpy(data, chunk_.data(), decoded * channelCount_ * sizeof(float));
    return decoded * bytesPerFrame();
}

qint64 WaveDecoder::writeData(const char*, qint64)
{
    return -1;
}

}
