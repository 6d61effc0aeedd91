/*
 * Routes each port access to the handlers registered with claim, by one lookup per access. An
 * access to an unclaimed port is noted first, while a claimed port that lacks the needed direction
 * reads as open bus or drops the write without a note.
 */
#include "platform/pc/io_port_map.h"

#include <stdexcept>
#include <string>

namespace platform {

void IoPortMap::claim(std::uint16_t port, Handlers handlers) {
    // emplace leaves an existing entry alone, so the first claim still holds when this throws.
    if (!ports_.emplace(port, std::move(handlers)).second)
        throw std::logic_error("I/O port " + std::to_string(port) + " is claimed twice");
}

std::uint8_t IoPortMap::read(std::uint16_t port) {
    auto found = ports_.find(port);
    if (found == ports_.end()) noteUnclaimed({.isWrite = false, .port = port, .value = openBus});
    if (found == ports_.end() || !found->second.read) return openBus;
    return found->second.read();
}

void IoPortMap::write(std::uint16_t port, std::uint8_t value) {
    auto found = ports_.find(port);
    if (found == ports_.end()) noteUnclaimed({.isWrite = true, .port = port, .value = value});
    if (found != ports_.end() && found->second.write) found->second.write(value);
}

void IoPortMap::noteUnclaimed(BusAccess access) {
    if (unclaimed_.size() < unclaimedAccessesKept) unclaimed_.push_back(access);
}

bool IoPortMap::isPolled(std::uint16_t port) const {
    auto found = ports_.find(port);
    return found != ports_.end() && found->second.polled;
}

}  // namespace platform
