#pragma once
// A greeting sound long enough to play through a whole measuring window.
#include <string>

namespace bench {

// A canonical 8-bit mono WAV file of the given length: a plain tone.
std::string longGreeting(double seconds);

}  // namespace bench
