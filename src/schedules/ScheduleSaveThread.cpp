#include "schedules/ScheduleSaveThread.h"

#include <mutex>
#include <optional>

namespace {

// A copy that shares no text with the save's own: each thread then owns
// every string it touches, the mutex alone hands them over.
SaveProgress Unshared(const SaveProgress& progress)
{
    return {QString(progress.info.constData(), progress.info.size()),
            QString(progress.counter.constData(), progress.counter.size()), progress.percent};
}

// Often enough for a progress bar, rarely enough to cost nothing.
constexpr int kPollMilliseconds = 20;

} // namespace

// What the two threads share, under its mutex (the stop flag apart).
struct ScheduleSaveThread::Shared : ScheduleSaveContext {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::optional<SaveProgress> pending;
    bool ended = false;

    bool StopRequested() const override { return stop.load(); }
    void ShowProgress(const SaveProgress& progress) override
    {
        SaveProgress copy = Unshared(progress);
        std::lock_guard lock(mutex);
        pending = std::move(copy);
    }
};

ScheduleSaveThread::ScheduleSaveThread(QObject* parent) : QObject(parent)
{
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &ScheduleSaveThread::Poll);
}

ScheduleSaveThread::~ScheduleSaveThread()
{
    if (thread_.joinable()) {
        shared_->stop = true;
        thread_.join();
    }
}

bool ScheduleSaveThread::Start(Work work)
{
    if (running_)
        return false;
    shared_ = std::make_shared<Shared>();
    running_ = true;
    thread_ = std::thread([shared = shared_, work = std::move(work)] {
        try {
            work(*shared);
        } catch (...) {
            // A save reports its own failures; nothing may leave the thread.
        }
        std::lock_guard lock(shared->mutex);
        shared->ended = true;
    });
    poll_.start();
    return true;
}

void ScheduleSaveThread::RequestStop()
{
    if (shared_)
        shared_->stop = true;
}

void ScheduleSaveThread::Poll()
{
    std::optional<SaveProgress> pending;
    bool ended = false;
    {
        std::lock_guard lock(shared_->mutex);
        pending.swap(shared_->pending);
        ended = shared_->ended;
    }
    if (pending && !shared_->stop)
        emit progress(*pending);
    if (!ended)
        return;
    poll_.stop();
    thread_.join();
    running_ = false;
    emit finished();
}
