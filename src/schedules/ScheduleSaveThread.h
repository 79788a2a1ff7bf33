#pragma once

#include "schedules/ScheduleSave.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// The worker thread of a schedule editor's save, one save at a time. It
// lives on the UI thread; the save runs on its own thread and shares only
// the stop flag and its latest progress with it (as the busy indicator
// shares its counters): the UI thread picks the progress up on a timer and
// reports it, and reports the end once the thread has ended and was joined.
class ScheduleSaveThread : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(ScheduleSaveContext&)>;

    explicit ScheduleSaveThread(QObject* parent = nullptr);
    // A save still running is asked to stop and waited for.
    ~ScheduleSaveThread() override;

    // Runs `work` on a new thread; false (and nothing runs) while a save runs.
    bool Start(Work work);
    // From Start until `finished` was reported.
    bool IsRunning() const { return running_; }
    // Asks the running save to stop before its next request or box.
    void RequestStop();

signals:
    void progress(const SaveProgress& progress);
    void finished();

private:
    struct Shared;
    void Poll();

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    QTimer poll_;
    bool running_ = false;
};
