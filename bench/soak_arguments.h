#pragma once
// The soak programs' command line: [KEYS [SEED]].
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace soak {

struct SoakArguments {
    long keys;
    std::uint64_t seed;
};

// The key count and seed given, or the defaults; none, after a usage line
// on standard error, when KEYS is not a positive number.
inline std::optional<SoakArguments> soakArguments(int argc, char** argv, long defaultKeys) {
    SoakArguments arguments{argc > 1 ? std::atol(argv[1]) : defaultKeys,
                            argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1};
    if (arguments.keys > 0) return arguments;
    std::fprintf(stderr, "usage: %s [KEYS [SEED]]\n", argv[0]);
    return std::nullopt;
}

}  // namespace soak
