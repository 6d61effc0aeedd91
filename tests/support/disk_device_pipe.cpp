#include "support/disk_device_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {
namespace {

constexpr int pollMilliseconds = 20;

}  // namespace

// Opened for reading and writing, the pipe always has a reader and a writer:
// the driver's opening never blocks, and its closing is no end of the data.
DiskDevicePipe::DiskDevicePipe(std::filesystem::path path) : path_(std::move(path)) {
    if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path_.string());
    descriptor_ = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot open the pipe " + path_.string());
    reader_ = std::thread([this] { drain(); });
}

DiskDevicePipe::~DiskDevicePipe() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    close(descriptor_);
}

std::string DiskDevicePipe::played() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    readWaiting();
    return bytes_;
}

void DiskDevicePipe::drain() {
    while (!stop_) {
        pollfd waiting{descriptor_, POLLIN, 0};
        if (poll(&waiting, 1, pollMilliseconds) > 0) readWaiting();
    }
}

void DiskDevicePipe::readWaiting() {
    char buffer[4096];
    for (ssize_t got; (got = read(descriptor_, buffer, sizeof buffer)) > 0;) bytes_.append(buffer, static_cast<std::size_t>(got));
}

}  // namespace testing_support
