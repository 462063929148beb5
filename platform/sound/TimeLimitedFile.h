#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <memory>

namespace platform {

// A regular file read by a process of its own, so that a file system that
// stops answering (a share whose server went away) holds up its reader no
// longer than the reader is willing to wait, and the program's end not at
// all. A read that does not answer in time gives the file up: every later
// read fails at once, and the stalled call is left to end whenever the file
// system answers.
class TimeLimitedFile {
public:
    using Clock = std::chrono::steady_clock;

    // Null unless path names a regular file that opened by deadline. Never
    // waits on a FIFO or a device.
    static std::unique_ptr<TimeLimitedFile> open(const QByteArray& path, Clock::time_point deadline);

    // Closes the file without waiting for it.
    ~TimeLimitedFile();
    TimeLimitedFile(const TimeLimitedFile&) = delete;
    TimeLimitedFile& operator=(const TimeLimitedFile&) = delete;

    qint64 size() const { return size_; }

    // Up to maxSize bytes from offset into data: the count read, 0 at the
    // end, -1 on an error, on a read past deadline and once given up.
    qint64 read(qint64 offset, char* data, qint64 maxSize, Clock::time_point deadline);

private:
    TimeLimitedFile(int descriptor, quint64 reader, qint64 size);

    // The descriptor in the reading process, and which reader that is.
    int descriptor_;
    quint64 reader_;
    qint64 size_;
    bool givenUp_ = false;
};

}
