// The cells of shared memory the Worker build's waits block on (see
// page/chortleon_worker_library.js): the page's thread and the game's find
// them at the same address, as both run the same module on the same memory.
#include <emscripten.h>

#include <cstdint>

namespace {

// [0] the wake: set by the page (a key, a resize) and notified; a key wait
//     that finds it set returns at once and clears it.
// [1] never set: the sleeps wait on it for their length.
// [2] the answer of the page's work the game waits for (a store, the last
//     sound heard): 0 until it ends, then its result plus one.
alignas(8) std::int32_t workerCells[3] = {};
// The tab's inner size and devicePixelRatio as the page last saw them
// (0 until it has looked), so the game reads them without a round trip to
// the page's thread at every draw.
double viewportCells[3] = {};

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE std::int32_t* chortleon_web_worker_cells() { return workerCells; }
EMSCRIPTEN_KEEPALIVE double* chortleon_web_worker_viewport() { return viewportCells; }
}
