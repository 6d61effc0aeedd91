// Runs in a child process (a death test), since silencing changes the
// whole process's standard error.
#include "platform/system/library_diagnostics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/sdl_audio_output.h"

namespace platform {
namespace {

// ALSA, asked for a device on a machine without a sound card, writes its
// "cannot find card" lines straight to the standard error descriptor.
void provokeLibraryDiagnostics() {
    SdlAudioOutput output({.driver = "alsa"});
    std::vector<std::uint8_t> silence(100, 0x80);
    output.useRate(10989);
    output.queueSamples(silence.data(), silence.size(), 10989);
    std::fputs("ALSA lib pcm.c: cannot find card '0'\n", stderr);
    std::fflush(stderr);
}

TEST(LibraryDiagnostics, NothingReachesStandardErrorButTheProgramsOwnMessages) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::FILE* original = silenceLibraryDiagnostics();
            provokeLibraryDiagnostics();
            std::fputs("own message\n", original);
            std::fflush(original);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^own message\n$");
}

}  // namespace
}  // namespace platform
