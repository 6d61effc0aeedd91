/*
 * Reads a process's counters from /proc and turns two CPU samples into a share of one core. A
 * sample pairs the summed thread time with the steady clock, and percentOfCoreOver takes one on
 * each side of a sleep.
 */
#include "process_figures.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace bench {

long long onCpuNanoseconds(int pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return -1;
    long long total = 0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        // A thread can end between the listing and this read; it then yields no number and adds
        // nothing.
        if (schedstat >> onCpu) total += onCpu;
    }
    return total;
}

CpuSample sampleCpu(int pid) { return {onCpuNanoseconds(pid), std::chrono::steady_clock::now()}; }

double percentOfCore(const CpuSample& from, const CpuSample& to) {
    auto span = std::chrono::duration_cast<std::chrono::nanoseconds>(to.at - from.at).count();
    // Samples with no time between them give 0 instead of a division by zero.
    if (span <= 0) return 0;
    // 50 ms on a CPU within 1 s gives 5; two threads busy throughout give 200.
    return 100.0 * static_cast<double>(to.onCpu - from.onCpu) / static_cast<double>(span);
}

double percentOfCoreOver(int pid, std::chrono::duration<double> window) {
    CpuSample from = sampleCpu(pid);
    std::this_thread::sleep_for(window);
    return percentOfCore(from, sampleCpu(pid));
}

long peakResidentKilobytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // stol skips the blanks after the colon and stops before the unit.
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

}  // namespace bench
