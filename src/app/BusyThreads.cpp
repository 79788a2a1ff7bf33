/*
 * Runs a detached thread that moves a progress position while a busy flag is 1, and posts an event
 * to a receiver when it ends. The flag, percentage and receiver live in a shared block that each
 * thread co-owns, so a thread may outlive the BusyThreads object.
 */
#include "app/BusyThreads.h"

#include "app/ProgressBarModel.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

struct BusyThreads::Shared {
    std::atomic<int> busy{0};
    std::atomic<int> percentage{0};
    std::mutex mutex;
    QObject* receiver = nullptr;

    void PostEnded()
    {
        // Held across the post, so SetReceiver cannot swap the receiver between the check and the
        // post.
        std::lock_guard lock(mutex);
        if (receiver)
            QCoreApplication::postEvent(receiver, new BusyEndedEvent());
    }
};

namespace {

// The busy thread: while the flag stays 1, moves the bar on every seventh pass.
void RunBusyThread(std::shared_ptr<BusyThreads::Shared> shared, std::shared_ptr<BusyThreads::Period> period)
{
    // If the flag was cleared before the thread got going, no window is requested, but the end is
    // still reported.
    if (shared->busy.load() == 1) {
        period->wantsWindow = true;
        ProgressBarModel bar;
        int counter = 0;
        while (shared->busy.load() == 1) {
            if (counter < 6) {
                ++counter;
            } else {
                bar.Step(shared->percentage.load());
                period->position = bar.position;
                counter = 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Set before posting, so whoever handles the event finds the period ended.
    period->ended = true;
    shared->PostEnded();
}

} // namespace

BusyThreads::BusyThreads() : shared_(std::make_shared<Shared>()) {}

BusyThreads::~BusyThreads()
{
    // Comes first, so threads stopped by the next line post nothing.
    SetReceiver(nullptr);
    shared_->busy = 0;
}

std::shared_ptr<BusyThreads::Period> BusyThreads::SetBusy(int value)
{
    if (value == 100) {
        shared_->busy = 0;
        shared_->percentage = 0;
        return nullptr;
    }
    // Values such as 0 or 101 reset the percentage but leave the flag, so a running thread goes
    // on.
    if (value < 1 || value > 99) {
        shared_->percentage = 0;
        return nullptr;
    }
    shared_->busy = 1;
    shared_->percentage = value;
    // Only 1 starts a thread; 40, say, just updates the percentage and returns null.
    if (value != 1)
        return nullptr;
    auto period = std::make_shared<Period>();
    std::thread(RunBusyThread, shared_, period).detach();
    return period;
}

void BusyThreads::SetReceiver(QObject* receiver)
{
    std::lock_guard lock(shared_->mutex);
    shared_->receiver = receiver;
}

int BusyThreads::Flag() const
{
    return shared_->busy.load();
}
int BusyThreads::Percentage() const
{
    return shared_->percentage.load();
}
