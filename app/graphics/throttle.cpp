// The rate limit on the monotonic clock.
#include "app/graphics/throttle.h"

#include <QElapsedTimer>

namespace app {

qint64 TThrottle::MonotonicMilliseconds()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed();
}

void TThrottle::SetClock(TClock aClock)
{
    FClock = std::move(aClock);
    // A moment of the old clock means nothing on the new one.
    Init();
}

qint64 TThrottle::Now() const
{
    return FClock ? FClock() : MonotonicMilliseconds();
}

void TThrottle::Init()
{
    FLastTime = Now();
}

void TThrottle::Init(qint64 aInterval)
{
    FInterval = aInterval;
    Init();
}

bool TThrottle::Ready()
{
    const qint64 now = Now();
    // The difference, not last + interval: no sum that could overflow, and a clock that never
    // wraps keeps the comparison true for ever after.
    if (now - FLastTime < FInterval)
        return false;
    FLastTime = now;
    return true;
}

} // namespace app
