/*
 * Checks what readWaveHeader reports for sound files that differ from a plain 8-bit mono one in a
 * few fields. Each HeaderCase holds a layout, which is written into a temporary folder, read back
 * through HostFiles and compared with the expected verdict and data position. Two separate tests
 * cover files that are empty, absent or cut off after the data id.
 */
#include "sound/wave_header.h"

#include <gtest/gtest.h>

#include "sound/wave_bytes.h"
#include "support/headless_game.h"

namespace {

using testing_support::WaveLayout;

struct HeaderCase {
    const char* name;
    WaveLayout layout;
    bool accepted;
    int dataStart;
};

// GoogleTest finds this overload by argument lookup and prints the case's name for a failing
// parameter.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

// The parameter is a plain function pointer, so the lambdas passed in can capture nothing. The
// samples are set before the change runs, and their count of 100 is the dataLength the test
// expects.
WaveLayout with(void (*change)(WaveLayout&)) {
    WaveLayout layout;
    layout.samples = testing_support::samplesOfLength(100);
    change(layout);
    return layout;
}

class WaveHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WaveHeader, ReadsAndJudges) {
    const HeaderCase& c = GetParam();
    testing_support::TemporaryFolder folder;
    platform::HostFiles files;
    folder.write("sound.wav", testing_support::waveFileBytes(c.layout));
    sound::WaveInfo info = sound::readWaveHeader(files, "sound.wav");
    EXPECT_EQ(info.accepted, c.accepted);
    // The position is compared for refused files too, so it also pins how far the reader went
    // before it gave its verdict.
    EXPECT_EQ(info.dataStart, c.dataStart);
    // A file that stops after the data id has no length field, so the expected 100 would not apply
    // to it.
    if (c.accepted && !c.layout.stopAfterDataId) {
        EXPECT_EQ(info.dataLength, 100);
        EXPECT_EQ(info.channels, c.layout.channels);
        EXPECT_EQ(info.sampleRate, c.layout.sampleRate);
        EXPECT_EQ(info.byteRate, c.layout.byteRate);
    }
}

// The usual 44 is 12 bytes up to the WAVE id, 8 for the format id and length, 16 of format fields
// and 8 for the data id and length. Two extra format bytes make it 46, and a fact chunk of 12 more
// makes it 58. With INT32_MIN + 18 the file holds no extra bytes while two are skipped, so the
// data id is missed: the file is refused at 46.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WaveHeader,
    ::testing::Values(
        HeaderCase{"Canonical", with([](WaveLayout& l) { l.sampleRate = 22050; l.byteRate = 22051; }), true, 44},
        HeaderCase{"FormatLength18", with([](WaveLayout& l) { l.formatLength = 18; }), true, 46},
        HeaderCase{"FormatLength18WithFact", with([](WaveLayout& l) { l.formatLength = 18; l.factChunk = true; }), true, 58},
        HeaderCase{"FormatLength14SkipsNothing", with([](WaveLayout& l) { l.formatLength = 14; }), true, 44},
        HeaderCase{"MixedCaseIds", with([](WaveLayout& l) { l.riffId = "rIfF"; l.waveId = "wave"; l.formatId = "FMT "; l.dataId = "DaTa"; }), true, 44},
        HeaderCase{"SixteenBitRefused", with([](WaveLayout& l) { l.bitsPerSample = 16; }), false, 44},
        HeaderCase{"FormatTagTwoAccepted", with([](WaveLayout& l) { l.formatTag = 2; }), true, 44},
        HeaderCase{"ListChunkRefused", with([](WaveLayout& l) { l.extraChunk = std::string("LIST\4\0\0\0abcd", 12); }), false, 44},
        HeaderCase{"EndsAfterTheDataId", with([](WaveLayout& l) { l.stopAfterDataId = true; }), true, 40},
        HeaderCase{"Stereo", with([](WaveLayout& l) { l.channels = 2; l.byteRate = 22050; }), true, 44},
        // Only the low 16 bits of L - 16 count: 0x7FFFFFF0 skips nothing, 0x80000002 skips two bytes.
        HeaderCase{"FormatLength2To31SkipsNothing", with([](WaveLayout& l) { l.formatLength = INT32_MIN; }), true, 44},
        HeaderCase{"FormatLength2To31Plus18SkipsTwo", with([](WaveLayout& l) { l.formatLength = INT32_MIN + 18; }), false, 46},
        HeaderCase{"MostExtraFormatBytesPutTheDataPast16Bits", with([](WaveLayout& l) { l.formatLength = 16 + 32767; }), true, 44 + 32767}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

TEST(WaveHeaderFiles, EmptyAndMissingFilesAreRefused) {
    testing_support::TemporaryFolder folder;
    platform::HostFiles files;
    folder.write("empty.wav", "");
    sound::WaveInfo empty = sound::readWaveHeader(files, "empty.wav");
    EXPECT_FALSE(empty.accepted);
    EXPECT_EQ(empty.dataStart, 0);
    EXPECT_FALSE(sound::readWaveHeader(files, "absent.wav").accepted);
    EXPECT_FALSE(folder.exists("absent.wav")) << "nothing is created";
}

TEST(WaveHeaderFiles, EndAfterTheDataIdReadsALengthOfZero) {
    testing_support::TemporaryFolder folder;
    platform::HostFiles files;
    WaveLayout layout;
    // The layout has no samples either; the 40 bytes written are the 36 up to the end of the
    // format fields and the 4 of the data id.
    layout.stopAfterDataId = true;
    folder.write("short.wav", testing_support::waveFileBytes(layout));
    sound::WaveInfo info = sound::readWaveHeader(files, "short.wav");
    EXPECT_TRUE(info.accepted);
    EXPECT_EQ(info.dataLength, 0);
    EXPECT_EQ(info.dataStart, 40) << "the file's length";
}

}  // namespace
