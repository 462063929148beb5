#include "platform/sound/WaveDecoder.h"

#include "platform/files/FileName.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Samples decoded per read: 0.2 s of mono at 44.1 kHz, 64 KiB as floats.
constexpr qint64 kChunkSamples = 16384;

// Longer than a read of a chunk takes from any share that still answers;
// the sound server has more than this of the cue in hand.
constexpr std::chrono::milliseconds kLongestRead{200};

bool isWave(const SF_INFO& info)
{
    const int container = info.format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
}

}

std::unique_ptr<WaveDecoder> WaveDecoder::open(const QString& path, TimeLimitedFile::Clock::time_point deadline)
{
    auto source = std::make_unique<Source>();
    source->file = TimeLimitedFile::open(fileNameBytes(path), deadline);
    if (!source->file)
        return nullptr;
    source->deadline = deadline;
    static SF_VIRTUAL_IO reader{
        [](void* source) -> sf_count_t { return static_cast<Source*>(source)->file->size(); },
        [](sf_count_t offset, int whence, void* opaque) -> sf_count_t {
            auto* source = static_cast<Source*>(opaque);
            const qint64 from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->position : source->file->size();
            source->position = std::max<qint64>(0, from + offset);
            return source->position;
        },
        [](void* data, sf_count_t count, void* opaque) -> sf_count_t {
            auto* source = static_cast<Source*>(opaque);
            const qint64 read = source->file->read(source->position, static_cast<char*>(data), count, source->deadline);
            // A failed read ends the file for libsndfile.
            if (read <= 0)
                return 0;
            source->position += read;
            return read;
        },
        [](const void*, sf_count_t, void*) -> sf_count_t { return 0; },
        [](void* source) -> sf_count_t { return static_cast<Source*>(source)->position; },
    };
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&reader, SFM_READ, &info, source.get());
    if (!file)
        return nullptr;
    if (!isWave(info) || info.frames <= 0) {
        sf_close(file);
        return nullptr;
    }
    std::unique_ptr<WaveDecoder> decoder(
        new WaveDecoder(std::move(source), file, info.samplerate, info.channels, info.frames));
    decoder->QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return decoder;
}

WaveDecoder::WaveDecoder(std::unique_ptr<Source> source, sf_private_tag* file, int sampleRate, int channelCount,
                         qint64 frames)
        : source_(std::move(source)), file_(file), sampleRate_(sampleRate), channelCount_(channelCount),
          framesLeft_(frames), chunk_(kChunkSamples)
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
    source_->deadline = TimeLimitedFile::Clock::now() + kLongestRead;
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
