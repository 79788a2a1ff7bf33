#pragma once

// The main frame's busy indicator as the dialogs see it: 1 starts it, 2 to
// 99 set the percentage, 100 stops it. The main frame implements it; a
// dialog finds it through its owner.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void SetBusy(int state) = 0;
};

// Starts the indicator (when there is one) and stops it on every way out.
class ScopedBusy {
public:
    explicit ScopedBusy(BusyIndicator* indicator) : indicator_(indicator)
    {
        if (indicator_)
            indicator_->SetBusy(1);
    }
    ~ScopedBusy() { Stop(); }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

    // Stops early (before a box that should not run under the indicator).
    void Stop()
    {
        if (indicator_)
            indicator_->SetBusy(100);
        indicator_ = nullptr;
    }

private:
    BusyIndicator* indicator_;
};
