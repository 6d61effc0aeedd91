#pragma once
// Where SDL's disk driver writes what the device plays, for a program that
// opens the device more than once: the driver empties its file at every
// opening, so the file is a named pipe that a thread of ours keeps draining,
// and everything played, over every opening, is kept in order.
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace testing_support {

class DiskDevicePipe {
public:
    explicit DiskDevicePipe(std::filesystem::path path);
    ~DiskDevicePipe();
    DiskDevicePipe(const DiskDevicePipe&) = delete;
    DiskDevicePipe& operator=(const DiskDevicePipe&) = delete;

    // For SDL_DISKAUDIOFILE.
    const std::filesystem::path& path() const { return path_; }
    // Everything written so far; call once the writer has finished.
    std::string played();

private:
    void drain();
    void readWaiting();

    std::filesystem::path path_;
    int descriptor_ = -1;
    std::atomic<bool> stop_{false};
    std::string bytes_;
    std::thread reader_;
};

}  // namespace testing_support
