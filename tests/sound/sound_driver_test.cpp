/*
 * Plays whole wave files through the driver onto a recording bus and checks the sample blocks that
 * reach the card, the DSP bytes around them and the outcome returned. Files are written to a
 * temporary folder, and the bus reads the driver's blocks from the same emulated memory. A sound
 * runs from DSP reset and speaker on, through its blocks, to end-of-interrupt and speaker off.
 * Failures found before that come back as a CardProblem, while a card that stalls midway only ends
 * the sound early.
 */
#include "sound/sound_driver.h"

#include <gtest/gtest.h>

#include "platform/pc/conventional_memory.h"
#include "screen/console.h"
#include "support/recording_bus.h"
#include "sound/wave_bytes.h"
#include "support/headless_game.h"

namespace {

using sound::CardProblem;
using testing_support::Ending;
using testing_support::PortAccess;

constexpr const char* cardAt220 = "A220 I5 D1 T4";

struct SoundDriver : ::testing::Test {
    SoundDriver() {
        // The bus needs the memory to collect a block's bytes in transfers; the DMA registers give
        // it just an address and a count.
        bus.memory = &memory;
        std::filesystem::create_directory(folder.path() / "wavs");
    }
    void writeWave(std::size_t sampleCount) {
        testing_support::WaveLayout layout;
        layout.samples = testing_support::samplesOfLength(sampleCount);
        // Kept so that a test can compare what the card received with what was written. Each call
        // replaces the same file.
        samples = layout.samples;
        folder.write("wavs/test.wav", testing_support::waveFileBytes(layout));
    }
    sound::PlayOutcome play(const std::string& file = "wavs\\test.wav") { return driver.play(file); }
    // A driver of its own, for a card set up by another BLASTER.
    sound::PlayOutcome playWith(const std::string& blaster, const std::string& file) {
        // It shares the fixture's seams, so its port traffic lands in the same log as that of the
        // main driver.
        sound::SoundDriver other(seams, blaster);
        return other.play(file);
    }

    testing_support::TemporaryFolder folder;
    testing_support::HeadlessGame headless;
    testing_support::RecordingBus bus;
    platform::ConventionalMemory memory;
    platform::HostFiles files;
    // Members are built in declaration order, so the seams must follow the objects they refer to,
    // and the driver must follow the seams.
    sound::SoundDriverSeams seams{bus, memory, headless.clock, files, &headless.keys};
    sound::SoundDriver driver{seams, cardAt220};
    std::string samples;
};

TEST_F(SoundDriver, BlocksOfAtMostTheLimitInFileOrder) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> blocks;
    };
    // The lengths sit on the limit's edges: 7053 fits one block with no empty one after it, 7054
    // leaves a block of 1 byte, and 20000 is 2 * 7053 + 5894.
    for (const Case& c : {Case{7053, {7053}}, Case{7054, {7053, 1}}, Case{20000, {7053, 7053, 5894}}}) {
        bus.accesses.clear();
        bus.transfers.clear();
        writeWave(c.length);
        EXPECT_TRUE(play().played()) << "play returns when the sound has ended";
        ASSERT_EQ(bus.transfers.size(), c.blocks.size()) << c.length;
        std::string played;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(bus.transfers[i].size(), c.blocks[i]) << c.length << " block " << i + 1;
            played += bus.transfers[i];
        }
        EXPECT_EQ(played, samples) << "exactly the file's sample bytes, in order";
        std::vector<std::uint8_t> dsp = bus.dspBytes();
        // This counts byte values, not commands. It works because the count bytes of these blocks
        // (0x1B8C, 0x0000, 0x1705) contain no 0x40; other lengths could add a false match.
        EXPECT_EQ(std::count(dsp.begin(), dsp.end(), 0x40), 1) << "the rate is set on block 1 only";
    }
}

TEST_F(SoundDriver, SpeakerOnFirstThenEndOfInterruptThenSpeakerOff) {
    writeWave(10);
    EXPECT_TRUE(play().played());
    std::vector<std::uint8_t> dsp = bus.dspBytes();
    ASSERT_FALSE(dsp.empty());
    EXPECT_EQ(dsp.front(), 0xD1);
    EXPECT_EQ(dsp.back(), 0xD3);
    std::vector<PortAccess> writes = bus.writes();
    // The last write is the speaker-off byte, so the one before it is the end-of-interrupt, 0x20
    // to the interrupt controller's port 0x20.
    EXPECT_EQ(writes[writes.size() - 2], (PortAccess{true, 0x20, 0x20}));
    EXPECT_EQ(writes.front(), (PortAccess{true, 0x226, 1})) << "every sound starts with a DSP reset";
}

TEST_F(SoundDriver, EmptyOrNegativeLengthPlaysNoBlock) {
    writeWave(0);
    EXPECT_TRUE(play().played());
    EXPECT_TRUE(bus.transfers.empty());
    // Even with nothing to play the speaker is switched on and off again, and no rate is sent.
    EXPECT_EQ(bus.dspBytes(), (std::vector<std::uint8_t>{0xD1, 0xD3}));

    std::string bytes = testing_support::waveFileBytes({});
    bytes.replace(40, 4, "\xF0\xFF\xFF\xFF");  // a data length of -16
    // The 100 bytes after the header give a wrong reading of the length, such as 4294967280 when
    // taken as unsigned, something to play.
    folder.write("wavs/test.wav", bytes + std::string(100, '\x80'));
    EXPECT_TRUE(play().played());
    EXPECT_TRUE(bus.transfers.empty()) << "no empty or negative block reaches the card";
}

// A header may claim more sample bytes than the file holds (up to 2 GB):
// the sound is what the file holds, with no zero padding after it.
TEST_F(SoundDriver, TheSoundEndsWhereTheFileEndsWhateverItsLengthSays) {
    struct Case {
        std::uint32_t claimedLength;
        std::size_t bytesInFile;
        std::vector<std::size_t> blocks;
    };
    // 20000 claimed with 8000 present gives 7053 + 947. With 14106 claimed and 7053 present, the
    // file ends exactly on a block boundary and no empty second block may follow.
    for (const Case& c : {Case{20000, 8000, {7053, 947}}, Case{0x7FFFFFFF, 100, {100}}, Case{7053, 7053, {7053}},
                          Case{14106, 7053, {7053}}, Case{5000, 0, {}}}) {
        bus.accesses.clear();
        bus.transfers.clear();
        writeWave(c.bytesInFile);
        std::string bytes = folder.read("wavs/test.wav");
        // The data length sits at offset 40, low byte first: 20000 = 0x4E20 is stored as 20 4E 00
        // 00.
        for (int index = 0; index < 4; ++index) bytes[40 + index] = static_cast<char>(c.claimedLength >> (8 * index));
        folder.write("wavs/test.wav", bytes);
        EXPECT_TRUE(play().played()) << c.claimedLength;
        ASSERT_EQ(bus.transfers.size(), c.blocks.size()) << c.claimedLength << " claimed, " << c.bytesInFile << " there";
        std::string played;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(bus.transfers[i].size(), c.blocks[i]) << c.claimedLength << " block " << i + 1;
            played += bus.transfers[i];
        }
        // writeWave set samples to the bytes really in the file, so padding up to the claimed
        // length would fail here.
        EXPECT_EQ(played, samples);
        EXPECT_EQ(bus.dspBytes().back(), 0xD3) << "the speaker is switched off as after any sound";
    }
}

// The driver only reports a problem: it prints nothing, leaves the screen
// and its cursor as they were, and does not end the program.
TEST_F(SoundDriver, ProblemsComeBackAsValuesWithNothingPrinted) {
    struct Case {
        const char* blaster;
        bool resets;
        const char* file;
        CardProblem problem;
    };
    const Case cases[] = {
        {"", true, "wavs\\test.wav", CardProblem::NoBlaster},
        {"A220 D8", true, "wavs\\test.wav", CardProblem::BadDmaChannel},
        {"ACB D1", true, "wavs\\test.wav", CardProblem::NoPortBase},
        {"A220 D1", false, "wavs\\test.wav", CardProblem::CardWouldNotReset},
        {"A220 D1", true, "wavs\\absent.wav", CardProblem::BadWaveFile},
        {"A220 D1", true, "wavs\\sixteen.wav", CardProblem::BadWaveFile},
    };
    testing_support::WaveLayout sixteenBit;
    sixteenBit.bitsPerSample = 16;
    folder.write("wavs/sixteen.wav", testing_support::waveFileBytes(sixteenBit));
    // test.wav is a good file, so the first four cases can only fail because of the card or its
    // settings.
    writeWave(10);
    headless.console.printText("the board before the sound");
    headless.console.moveCursor(12, 5);
    // This is a copy, not a reference, so later drawing on the console would show up as a
    // difference.
    const platform::ScreenCells before = headless.console.cells();
    long presented = headless.display.presentCount;
    for (const Case& c : cases) {
        bus.answersReset = c.resets;
        sound::PlayOutcome outcome;
        // run tells how the code ended; Returned rules out a driver that ends the program.
        EXPECT_EQ(headless.run([&] { outcome = playWith(c.blaster, c.file); }), Ending::Returned) << c.blaster;
        EXPECT_EQ(outcome.problem, c.problem) << c.blaster << " " << c.file;
        EXPECT_TRUE(headless.console.cells() == before) << "the screen is untouched";
        EXPECT_EQ(headless.console.cursorRow(), 12);
        EXPECT_EQ(headless.console.cursorColumn(), 5);
        EXPECT_EQ(headless.display.presentCount, presented) << "nothing was shown";
    }
}

TEST_F(SoundDriver, ACardProblemIsFoundBeforeAnySound) {
    writeWave(10);
    bus.answersReset = false;
    EXPECT_EQ(playWith("A220 D1", "wavs\\test.wav").problem, CardProblem::CardWouldNotReset);
    EXPECT_TRUE(bus.transfers.empty());
    // The wave file is valid, yet only the two reset writes appear, so the card is tried before
    // any block is prepared for it.
    EXPECT_EQ(bus.writes(), (std::vector<PortAccess>{{true, 0x226, 1}, {true, 0x226, 0}})) << "only the reset";
    bus.accesses.clear();
    EXPECT_EQ(playWith("A220 D9", "wavs\\test.wav").problem, CardProblem::BadDmaChannel);
    // This covers reads as well as writes: the channel is refused before the first port access.
    EXPECT_TRUE(bus.accesses.empty()) << "a bad BLASTER leaves the card alone";
}

TEST_F(SoundDriver, MissingFolderIsReportedWithThePathAndTheFolder) {
    // remove deletes a directory only when it is empty, which holds here because this test has
    // written no wave file.
    std::filesystem::remove(folder.path() / "wavs");
    sound::PlayOutcome outcome = play("wavs\\hello.wav");
    EXPECT_EQ(outcome.problem, CardProblem::WaveFolderMissing);
    // The path comes back with the backslash turned into a forward slash.
    EXPECT_EQ(outcome.path, "wavs/hello.wav");
    EXPECT_EQ(outcome.folder, "wavs");
    EXPECT_TRUE(bus.transfers.empty());
}

TEST_F(SoundDriver, ACardThatStopsAnsweringIsGivenUpAndTheGameGoesOn) {
    bus.finishesTransfers = false;
    writeWave(20000);
    EXPECT_TRUE(play().played()) << "playback returned instead of freezing";
    // 20000 bytes would make three blocks. The first reaches the card, its end is not seen, and
    // the driver stops there while still reporting the sound as played.
    EXPECT_EQ(bus.transfers.size(), 1u) << "the rest of the sound was given up";
}

}  // namespace
