#include "platform/sound/TimeLimitedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// One call to run on the file thread. Everything it touches it owns, since
// the one who asked for it may have stopped waiting and gone.
struct Job
{
    enum class State { Queued, Running, Done, Abandoned };

    std::function<void()> work;
    // Undoes what work did, for a caller who stopped waiting while it ran.
    std::function<void()> undo;
    State state = State::Queued;
};

// The file thread and its queue. Made once and never destroyed: the thread
// may still be inside a stalled call when the program ends, and it touches
// nothing else, so that the program's end need not wait for it.
class FileThread
{
public:
    static FileThread& instance()
    {
        static FileThread* const thread = new FileThread;
        return *thread;
    }

    // Runs job on the file thread and waits for it until deadline; false if
    // it had not finished by then, in which case it is skipped if it has not
    // begun, or undone once it ends.
    bool run(const std::shared_ptr<Job>& job, TimeLimitedFile::Clock::time_point deadline)
    {
        std::unique_lock lock(mutex_);
        queue_.push_back(job);
        jobQueued_.notify_one();
        if (jobDone_.wait_until(lock, deadline, [&job] { return job->state == Job::State::Done; }))
            return true;
        job->state = Job::State::Abandoned;
        return false;
    }

    // Queues job without waiting for it.
    void post(std::function<void()> work)
    {
        auto job = std::make_shared<Job>();
        job->work = std::move(work);
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        jobQueued_.notify_one();
    }

private:
    FileThread() { std::thread([this] { serve(); }).detach(); }

    void serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            jobQueued_.wait(lock, [this] { return !queue_.empty(); });
            const std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            if (job->state == Job::State::Abandoned)
                continue;
            job->state = Job::State::Running;
            lock.unlock();
            job->work();
            lock.lock();
            if (job->state == Job::State::Abandoned) {
                if (job->undo)
                    job->undo();
                continue;
            }
            job->state = Job::State::Done;
            jobDone_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable jobQueued_;
    std::condition_variable jobDone_;
    std::deque<std::shared_ptr<Job>> queue_;
};

}

std::unique_ptr<TimeLimitedFile> TimeLimitedFile::open(const QByteArray& path, Clock::time_point deadline)
{
    struct Opened
    {
        int descriptor = -1;
        qint64 size = 0;
    };
    auto opened = std::make_shared<Opened>();
    auto job = std::make_shared<Job>();
    job->work = [opened, path] {
        // O_NONBLOCK keeps a FIFO or a device from holding the open up; only
        // a regular file gets past fstat, and for one the flag changes
        // nothing.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return;
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(descriptor);
            return;
        }
        opened->descriptor = descriptor;
        opened->size = status.st_size;
    };
    job->undo = [opened] {
        if (opened->descriptor >= 0)
            ::close(opened->descriptor);
    };
    if (!FileThread::instance().run(job, deadline) || opened->descriptor < 0)
        return nullptr;
    return std::unique_ptr<TimeLimitedFile>(new TimeLimitedFile(opened->descriptor, opened->size));
}

TimeLimitedFile::TimeLimitedFile(int descriptor, qint64 size)
    : descriptor_(descriptor)
    , size_(size)
{
}

TimeLimitedFile::~TimeLimitedFile()
{
    // Closing a file of a share can wait for the share too.
    FileThread::instance().post([descriptor = descriptor_] { ::close(descriptor); });
}

qint64 TimeLimitedFile::read(qint64 offset, char* data, qint64 maxSize, Clock::time_point deadline)
{
    if (givenUp_)
        return -1;
    struct Read
    {
        std::vector<char> bytes;
        qint64 count = -1;
    };
    auto done = std::make_shared<Read>();
    done->bytes.resize(size_t(maxSize));
    auto job = std::make_shared<Job>();
    job->work = [done, descriptor = descriptor_, offset] {
        done->count = ::pread(descriptor, done->bytes.data(), done->bytes.size(), off_t(offset));
    };
    givenUp_ = !FileThread::instance().run(job, deadline);
    if (givenUp_ || done->count <= 0)
        return givenUp_ ? -1 : done->count;
    std::memcpy(data, done->bytes.data(), size_t(done->count));
    return done->count;
}

}
