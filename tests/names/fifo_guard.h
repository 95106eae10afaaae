#pragma once
// A named pipe in place of a data file, for tests of readers that must refuse it. A reader that
// opened it anyway would wait for a writer forever; from the time limit on the guard opens the
// pipe's other end whenever a reader waits, so the reader gets an empty file and the test goes
// on to fail (hung()) instead of hanging.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace namestest {

class FifoGuard {
public:
    explicit FifoGuard(const QString& path, std::chrono::milliseconds limit = std::chrono::seconds(5))
        : path_(QFile::encodeName(path)) {
        QFile::remove(path);
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        watchdog_ = std::thread([this, limit] {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, limit, [this] { return done_; })) return;
            do {
                // Succeeds only while a reader waits in open().
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    hung_ = true;
                    ::close(fd);
                }
            } while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; }));
        });
    }
    ~FifoGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
        ::unlink(path_.constData());
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool made() const { return made_; }
    // A reader opened the pipe and had to be let go.
    bool hung() const { return hung_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> hung_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watchdog_;
};

}  // namespace namestest
