#pragma once
// What /proc tells of a running process: its time on a CPU in nanoseconds,
// summed over its threads, and its peak resident memory.
#include <chrono>

namespace bench {

// Nanoseconds on a CPU of every thread the process has now (the first
// field of each /proc/PID/task/TID/schedstat); -1 once it has gone.
long long onCpuNanoseconds(int pid);

struct CpuSample {
    long long onCpu = 0;
    std::chrono::steady_clock::time_point at;
};

CpuSample sampleCpu(int pid);

// The process's time on a CPU between two samples as a percentage of one
// core's time over the same span.
double percentOfCore(const CpuSample& from, const CpuSample& to);

// Sleeps for the window and gives the share of one core the process used.
double percentOfCoreOver(int pid, std::chrono::duration<double> window);

// VmHWM of /proc/PID/status, in kB; -1 when it cannot be read.
long peakResidentKilobytes(int pid);

}  // namespace bench
