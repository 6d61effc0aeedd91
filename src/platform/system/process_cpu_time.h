#pragma once

namespace platform {

// Processor time the whole process has used so far, all threads, user and
// system together, in seconds.
double processCpuSeconds();

}  // namespace platform
