/*
 * Adds the user and system times that getrusage gives for the process, each joined from seconds
 * and microseconds.
 */
#include "platform/system/process_cpu_time.h"

#include <sys/resource.h>

namespace platform {
namespace {

double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace platform
