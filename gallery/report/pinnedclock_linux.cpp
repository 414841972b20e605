// The wall clock of a report's worker, held still at one instant.
//
// Toolkit widgets show the time they were made (date edits, the time
// slider's axis), so two drawings of one skin would differ by the seconds
// between them. When SKIN_GALLERY_PINNED_TIME holds milliseconds since the
// epoch, the wall clock reads that instant in this process; the clocks that
// timers and animations run on are left alone. Defined in the executable,
// these take precedence over the C library's for Qt too.

#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

namespace {

bool pinnedTime(int64_t *milliseconds)
{
    static const char *const value = getenv("SKIN_GALLERY_PINNED_TIME");
    if (!value || !*value)
        return false;
    *milliseconds = strtoll(value, nullptr, 10);
    return true;
}

using ClockGetTime = int (*)(clockid_t, struct timespec *);
using GetTimeOfDay = int (*)(struct timeval *, void *);

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, struct timespec *when)
{
    int64_t pinned;
    if ((clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) && when && pinnedTime(&pinned)) {
        when->tv_sec = time_t(pinned / 1000);
        when->tv_nsec = long(pinned % 1000) * 1000000L;
        return 0;
    }
    static const ClockGetTime next = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return next(clock, when);
}

int gettimeofday(struct timeval *when, void *zone)
{
    int64_t pinned;
    if (when && pinnedTime(&pinned)) {
        when->tv_sec = time_t(pinned / 1000);
        when->tv_usec = long(pinned % 1000) * 1000L;
        return 0;
    }
    static const GetTimeOfDay next = reinterpret_cast<GetTimeOfDay>(dlsym(RTLD_NEXT, "gettimeofday"));
    return next(when, zone);
}

time_t time(time_t *result)
{
    int64_t pinned;
    struct timeval now;
    const time_t seconds = pinnedTime(&pinned) ? time_t(pinned / 1000) : (gettimeofday(&now, nullptr), now.tv_sec);
    if (result)
        *result = seconds;
    return seconds;
}

} // extern "C"
