#pragma once

#include <QEvent>

#include <atomic>
#include <memory>
#include <mutex>

class QObject;

// Posted by a busy thread to the frame when it ends.
class BusyEndedEvent final : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 101);
    BusyEndedEvent() : QEvent(kType) {}
};

// What the UI thread and the busy threads share: the busy flag, the
// percentage and, per thread, whether it wants its window and where the bar
// stands. Only these atomics cross threads; the windows stay on the UI thread.
class BusyThreads {
public:
    struct Period {
        std::atomic<bool> wantsWindow{false};
        std::atomic<bool> ended{false};
        std::atomic<int> position{0};
    };

    BusyThreads();
    ~BusyThreads();
    BusyThreads(const BusyThreads&) = delete;
    BusyThreads& operator=(const BusyThreads&) = delete;

    // 100 ends the period, 1 to 99 set the percentage (1 also starts a
    // thread, whose period is returned), anything else resets the percentage.
    std::shared_ptr<Period> SetBusy(int value);

    // The object that receives BusyEndedEvent (null: none).
    void SetReceiver(QObject* receiver);

    int Flag() const;
    int Percentage() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
