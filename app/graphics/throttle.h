// A rate limit for work driven by frequent events (the hover evaluation of the drawings): ready at
// most once per interval, on a monotonic 64-bit millisecond clock that never wraps.
#pragma once

#include <QtGlobal>

#include <functional>

namespace app {

class TThrottle
{
public:
    // Milliseconds from a fixed, monotonic origin.
    using TClock = std::function<qint64()>;

    // The process's monotonic clock (QElapsedTimer); used unless a clock is given.
    static qint64 MonotonicMilliseconds();

    // The clock to read from now on (tests pass their own); an empty one restores the default.
    // The last ready moment restarts at the new clock's present (Init).
    void SetClock(TClock aClock);
    // Remembers the current time as the last ready moment.
    void Init();
    // Stores the interval, then Init.
    void Init(qint64 aInterval);
    // True, remembering the time, when at least the interval has passed since the last ready
    // moment; false, changing nothing, otherwise.
    bool Ready();

    qint64 Interval() const { return FInterval; }

private:
    qint64 Now() const;

    qint64 FLastTime = 0;
    qint64 FInterval = 0;
    TClock FClock;
};

} // namespace app
