#include "platform/WaveDecoder.h"

#include <QFile>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Frames decoded per read: about 0.1 s at 44.1 kHz.
constexpr qint64 kChunkFrames = 4096;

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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    SF_INFO info {};
    SNDFILE* file = nullptr;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (file && isWave(info) && info.frames > 0) {
        // An Int16 read of float samples scales ±1 to full range instead of
        // rounding every sample to -1, 0 or 1.
        sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        std::unique_ptr<WaveDecoder> decoder(
            new WaveDecoder(fd, file, info.samplerate, info.channels, info.frames));
        decoder->QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        return decoder;
    }
    if (file)
        sf_close(file);
    ::close(fd);
    return nullptr;
}

WaveDecoder::WaveDecoder(int fd, sf_private_tag* file, int sampleRate, int channelCount, qint64 frames)
    : m_fd(fd)
    , m_file(file)
    , m_sampleRate(sampleRate)
    , m_channelCount(channelCount)
    , m_framesLeft(frames)
    , m_chunk(kChunkFrames * channelCount * sizeof(float))
{
}

WaveDecoder::~WaveDecoder()
{
    sf_close(m_file);
    ::close(m_fd);
}

void WaveDecoder::setSampleFormat(QAudioFormat::SampleFormat sampleFormat)
{
    m_sampleFormat = sampleFormat;
}

QAudioFormat WaveDecoder::format() const
{
    QAudioFormat format;
    format.setSampleRate(m_sampleRate);
    format.setChannelCount(m_channelCount);
    format.setSampleFormat(m_sampleFormat);
    return format;
}

bool WaveDecoder::isSequential() const
{
    return true;
}

qint64 WaveDecoder::bytesAvailable() const
{
    // The sink takes a short sound's size from this to start playing it
    // before its buffer is full.
    return m_framesLeft * format().bytesPerFrame() + QIODevice::bytesAvailable();
}

qint64 WaveDecoder::readData(char* data, qint64 maxSize)
{
    const int bytesPerFrame = format().bytesPerFrame();
    const sf_count_t wanted = std::min({maxSize / bytesPerFrame, kChunkFrames, m_framesLeft});
    // Through m_chunk, since data need not be aligned for samples.
    const sf_count_t decoded = m_sampleFormat == QAudioFormat::Int16
        ? sf_readf_short(m_file, reinterpret_cast<short*>(m_chunk.data()), wanted)
        : sf_readf_float(m_file, reinterpret_cast<float*>(m_chunk.data()), wanted);
    // A file cut short ends at its last whole frame.
    m_framesLeft = decoded < wanted ? 0 : m_framesLeft - decoded;
    std::memcpy(data, m_chunk.data(), decoded * bytesPerFrame);
    return decoded * bytesPerFrame;
}

qint64 WaveDecoder::writeData(const char*, qint64)
{
    return -1;
}

}
