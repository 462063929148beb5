#include "platform/sound/TimeLimitedFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The most bytes one read hands back.
constexpr qint64 kLargestPiece = 65536;

struct Request {
    enum class Kind : qint32 { Open, Read, Close };

    quint64 id;
    Kind kind;
    qint32 descriptor;
    // The reader that opened the descriptor.
    quint64 reader;
    qint64 offset;
    qint64 size;
    char path[PATH_MAX];
};

struct Answer {
    quint64 id;
    // The descriptor opened, or the count read; -1 on failure.
    qint64 result;
    qint64 fileSize;
    char bytes[kLargestPiece];
};

// What an asker takes from an answer besides its bytes.
struct Outcome {
    qint64 result;
    qint64 fileSize;
};

// One message from socket, whatever signals come meanwhile.
ssize_t receive(int socket, void* buffer, size_t size)
{
    ssize_t received;
    do
        received = ::recv(socket, buffer, size, 0);
    while (received < 0 && errno == EINTR);
    return received;
}

// The reader process's loop. It is a fork of a program that runs threads,
// so it makes only calls that are safe there: no allocation and no lock,
// only its static buffers and plain system calls.
[[noreturn]] void serve(int socket)
{
    static Request request;
    static Answer answer;
    for (;;) {
        if (receive(socket, &request, sizeof request) != ssize_t(sizeof request))
            ::_exit(0);
        answer.id = request.id;
        answer.result = -1;
        answer.fileSize = 0;
        size_t length = offsetof(Answer, bytes);
        switch (request.kind) {
        case Request::Kind::Open: {
            // O_NONBLOCK keeps a FIFO or a device from holding the open up;
            // only a regular file gets past fstat, and for one the flag
            // changes nothing.
            const int descriptor = ::open(request.path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat status {};
            if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
                answer.result = descriptor;
                answer.fileSize = status.st_size;
            } else if (descriptor >= 0) {
                ::close(descriptor);
            }
            break;
        }
        case Request::Kind::Read:
            answer.result = ::pread(request.descriptor, answer.bytes, size_t(std::min(request.size, kLargestPiece)),
                                    off_t(request.offset));
            length += size_t(std::max<qint64>(answer.result, 0));
            break;
        case Request::Kind::Close: ::close(request.descriptor); continue;
        }
        if (::send(socket, &answer, length, MSG_NOSIGNAL) < 0)
            ::_exit(0);
    }
}

// The files are opened and read by a process of their own: a thread that
// waits for a file system that stopped answering cannot always be killed,
// and while it waits its process cannot end, whereas the program can end
// without its reader. The reader ends with the program, or once the file
// system answers if it is waiting then.
class ReaderProcess {
public:
    // Never destroyed: it may still be needed while the program ends.
    static ReaderProcess& instance()
    {
        static ReaderProcess* const reader = new ReaderProcess;
        return *reader;
    }

    // The outcome of request, or none if no answer came by deadline. The
    // bytes read go to bytes, copied while the answer is the asker's own:
    // the next answer, to another thread's request, lands in the same
    // place.
    std::optional<Outcome> ask(Request& request, TimeLimitedFile::Clock::time_point deadline, char* bytes = nullptr)
    {
        std::lock_guard lock(mutex_);
        if (!send(request, request.kind == Request::Kind::Open))
            return std::nullopt;
        // Answers to earlier requests whose askers stopped waiting come
        // first.
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TimeLimitedFile::Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd waiting{socket_, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, int(std::min<qint64>(left.count(), INT_MAX)));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            if (receive(socket_, &answer_, sizeof answer_) < ssize_t(offsetof(Answer, bytes))) {
                forgetReader();
                return std::nullopt;
            }
            if (answer_.id != request.id)
                continue;
            if (bytes != nullptr && answer_.result > 0)
                std::memcpy(bytes, answer_.bytes, size_t(answer_.result));
            return Outcome{answer_.result, answer_.fileSize};
        }
    }

    // Sends request without waiting for an answer.
    void tell(Request& request)
    {
        std::lock_guard lock(mutex_);
        send(request, false);
    }

private:
    // Only an open may start a reader: the descriptors of an earlier one
    // mean nothing to it.
    bool send(Request& request, bool mayStartReader)
    {
        if (socket_ < 0 && (!mayStartReader || !startReader()))
            return false;
        if (mayStartReader)
            request.reader = readersStarted_;
        else if (request.reader != readersStarted_)
            return false;
        request.id = ++lastId_;
        // A reader whose requests pile up unanswered is stuck for good: it
        // is let go of, to end once its file system answers.
        if (::send(socket_, &request, sizeof request, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(sizeof request))
            return true;
        forgetReader();
        return false;
    }

    bool startReader()
    {
        // Readers let go of end when their file system answers; until they
        // are waited for, each is left as a zombie.
        std::erase_if(formerReaders_, [](pid_t reader) { return ::waitpid(reader, nullptr, WNOHANG) != 0; });
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        const pid_t parent = ::getpid();
        const pid_t reader = ::fork();
        if (reader == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            // Nothing of the program's stays open in the reader: no
            // connection lingers while it waits.
            ::close_range(0, unsigned(ends[1]) - 1, 0);
            ::close_range(unsigned(ends[1]) + 1, ~0u, 0);
            serve(ends[1]);
        }
        ::close(ends[1]);
        if (reader < 0) {
            ::close(ends[0]);
            return false;
        }
        socket_ = ends[0];
        reader_ = reader;
        ++readersStarted_;
        return true;
    }

    // A reader that went away, by a signal or a fault, or that is stuck, is
    // replaced at the next open.
    void forgetReader()
    {
        ::close(socket_);
        socket_ = -1;
        ::kill(reader_, SIGKILL);
        formerReaders_.push_back(reader_);
    }

    std::mutex mutex_;
    int socket_ = -1;
    pid_t reader_ = -1;
    std::vector<pid_t> formerReaders_;
    quint64 readersStarted_ = 0;
    quint64 lastId_ = 0;
    Answer answer_{};
};

}

std::unique_ptr<TimeLimitedFile> TimeLimitedFile::open(const QByteArray& path, Clock::time_point deadline)
{
    Request request{};
    if (path.size() >= qsizetype(sizeof request.path))
        return nullptr;
    request.kind = Request::Kind::Open;
    std::memcpy(request.path, path.constData(), size_t(path.size()));
    const std::optional<Outcome> answer = ReaderProcess::instance().ask(request, deadline);
    if (!answer || answer->result < 0)
        return nullptr;
    return std::unique_ptr<TimeLimitedFile>(new TimeLimitedFile(int(answer->result), request.reader, answer->fileSize));
}

TimeLimitedFile::TimeLimitedFile(int descriptor, quint64 reader, qint64 size)
        : descriptor_(descriptor), reader_(reader), size_(size)
{
}

TimeLimitedFile::~TimeLimitedFile()
{
    Request request{};
    request.kind = Request::Kind::Close;
    request.descriptor = descriptor_;
    request.reader = reader_;
    ReaderProcess::instance().tell(request);
}

qint64 TimeLimitedFile::read(qint64 offset, char* data, qint64 maxSize, Clock::time_point deadline)
{
    qint64 total = 0;
    while (total < maxSize && !givenUp_) {
        Request request{};
        request.kind = Request::Kind::Read;
        request.descriptor = descriptor_;
        request.reader = reader_;
        request.offset = offset + total;
        request.size = maxSize - total;
        const std::optional<Outcome> answer = ReaderProcess::instance().ask(request, deadline, data + total);
        givenUp_ = !answer;
        if (givenUp_)
            break;
        if (answer->result <= 0)
            return total > 0 || answer->result == 0 ? total : -1;
        total += answer->result;
    }
    return givenUp_ ? -1 : total;
}

}
