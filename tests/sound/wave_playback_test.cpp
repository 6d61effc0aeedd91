/*
 * Plays small wave files through playWaveOnCard against a recording bus in place of a sound card,
 * then judges the port writes, DSP bytes and DMA blocks that the bus kept. The fixture installs
 * the bus and memory, sets BLASTER and makes the folder; a test writes a file and calls play,
 * which tells whether playback returned or ended the program. The bus keeps its records across
 * plays, so tests that loop over cases clear them first. The expected blocks hold at most 7053
 * bytes.
 */
#include "sound/wave_playback.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pc/conventional_memory.h"
#include "screen/console.h"
#include "sound/recording_bus.h"
#include "sound/sound_card.h"
#include "sound/wave_bytes.h"
#include "support/headless_game.h"

namespace {

using testing_support::Ending;
using testing_support::PortAccess;

// The card is installed as pointers to this fixture's own members. The destructor's body runs
// before those members are destroyed, so the pointers are taken back while bus and memory still
// exist. BLASTER belongs to the whole process and is unset so that it does not reach later tests.
struct WavePlayback : ::testing::Test {
    WavePlayback() {
        sound::installSoundCard(&bus, &memory);
        bus.memory = &memory;
        setenv("BLASTER", "A220 I5 D1 T4", 1);
        std::filesystem::create_directory(folder.path() / "wavs");
    }
    ~WavePlayback() override {
        sound::installSoundCard(nullptr, nullptr);
        unsetenv("BLASTER");
    }
    // Replaces wavs/test.wav and keeps the same bytes in samples, which the tests compare with
    // what reached the bus.
    void writeWave(std::size_t sampleCount) {
        testing_support::WaveLayout layout;
        layout.samples = testing_support::samplesOfLength(sampleCount);
        samples = layout.samples;
        folder.write("wavs/test.wav", testing_support::waveFileBytes(layout));
    }
    // The game is given a DOS path with a backslash, while the test writes the same file under a
    // host path. Running inside headless turns an end of the program into a returned Ending.
    Ending play(const std::string& file = "wavs\\test.wav") {
        return headless.run([&] { sound::playWaveOnCard(file); });
    }

    testing_support::TemporaryFolder folder;
    testing_support::HeadlessGame headless;
    testing_support::RecordingBus bus;
    platform::ConventionalMemory memory;
    std::string samples;
};

TEST_F(WavePlayback, BlocksOfAtMostTheLimitInFileOrder) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> blocks;
    };
    // The cases stand at the limit, one byte over it and at several blocks: 20000 - 2 * 7053
    // leaves 5894 for the third.
    for (const Case& c : {Case{7053, {7053}}, Case{7054, {7053, 1}}, Case{20000, {7053, 7053, 5894}}}) {
        bus.accesses.clear();
        bus.transfers.clear();
        writeWave(c.length);
        EXPECT_EQ(play(), Ending::Returned) << "play returns when the sound has ended";
        // A wrong count has to stop the test here, because the loop below indexes transfers by the
        // expected number of blocks.
        ASSERT_EQ(bus.transfers.size(), c.blocks.size()) << c.length;
        std::string played;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(bus.transfers[i].size(), c.blocks[i]) << c.length << " block " << i + 1;
            played += bus.transfers[i];
        }
        EXPECT_EQ(played, samples) << "exactly the file's sample bytes, in order";
        std::vector<std::uint8_t> dsp = bus.dspBytes();
        EXPECT_EQ(std::count(dsp.begin(), dsp.end(), 0x40), 1) << "the rate is set on block 1 only";
    }
}

TEST_F(WavePlayback, SpeakerOnFirstThenEndOfInterruptThenSpeakerOff) {
    writeWave(10);
    EXPECT_EQ(play(), Ending::Returned);
    std::vector<std::uint8_t> dsp = bus.dspBytes();
    // front and back need at least one byte. 0xD1 and 0xD3 are the DSP commands that switch the
    // speaker on and off.
    ASSERT_FALSE(dsp.empty());
    EXPECT_EQ(dsp.front(), 0xD1);
    EXPECT_EQ(dsp.back(), 0xD3);
    std::vector<PortAccess> writes = bus.writes();
    // The very last write is the speaker-off command, so the one before it must be the end of
    // interrupt, 0x20 sent to the interrupt controller's port 0x20. The reset port 0x226 below is
    // the base 0x220 from BLASTER plus 6.
    EXPECT_EQ(writes[writes.size() - 2], (PortAccess{true, 0x20, 0x20}));
    EXPECT_EQ(writes.front(), (PortAccess{true, 0x226, 1})) << "every sound starts with a DSP reset";
}

TEST_F(WavePlayback, EmptyOrNegativeLengthPlaysNoBlock) {
    writeWave(0);
    EXPECT_EQ(play(), Ending::Returned);
    EXPECT_TRUE(bus.transfers.empty());
    EXPECT_EQ(bus.dspBytes(), (std::vector<std::uint8_t>{0xD1, 0xD3}));

    // The default layout has no samples, so its 44 bytes end with the length field at offset 40.
    // The 100 bytes appended after it are there to be played, which leaves the negative length as
    // the reason that no block is sent.
    std::string bytes = testing_support::waveFileBytes({});
    bytes.replace(40, 4, "\xF0\xFF\xFF\xFF");  // a data length of -16
    folder.write("wavs/test.wav", bytes + std::string(100, '\x80'));
    EXPECT_EQ(play(), Ending::Returned);
    EXPECT_TRUE(bus.transfers.empty()) << "no empty or negative block reaches the card";
}

// A header may claim more sample bytes than the file holds (up to 2 GB):
// the sound is what the file holds, with no zero padding after it.
TEST_F(WavePlayback, TheSoundEndsWhereTheFileEndsWhateverItsLengthSays) {
    struct Case {
        std::uint32_t claimedLength;
        std::size_t bytesInFile;
        std::vector<std::size_t> blocks;
    };
    // With 20000 claimed and 8000 there, the second block shrinks to 947. With 14106 claimed and
    // 7053 there, the file ends exactly at a block's edge and no empty second block may follow.
    for (const Case& c : {Case{20000, 8000, {7053, 947}}, Case{0x7FFFFFFF, 100, {100}}, Case{7053, 7053, {7053}},
                          Case{14106, 7053, {7053}}, Case{5000, 0, {}}}) {
        bus.accesses.clear();
        bus.transfers.clear();
        writeWave(c.bytesInFile);
        // writeWave stores the true length, so the claim is patched in afterwards, low byte first,
        // at offsets 40 to 43; samples still holds what the file really has.
        std::string bytes = folder.read("wavs/test.wav");
        for (int index = 0; index < 4; ++index) bytes[40 + index] = static_cast<char>(c.claimedLength >> (8 * index));
        folder.write("wavs/test.wav", bytes);
        EXPECT_EQ(play(), Ending::Returned) << c.claimedLength;
        ASSERT_EQ(bus.transfers.size(), c.blocks.size()) << c.claimedLength << " claimed, " << c.bytesInFile << " there";
        std::string played;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            EXPECT_EQ(bus.transfers[i].size(), c.blocks[i]) << c.claimedLength << " block " << i + 1;
            played += bus.transfers[i];
        }
        EXPECT_EQ(played, samples);
        EXPECT_EQ(bus.dspBytes().back(), 0xD3) << "the speaker is switched off as after any sound";
    }
}

TEST_F(WavePlayback, ProblemsEndTheProgramWithTheirMessage) {
    struct Case {
        const char* blaster;
        bool resets;
        const char* file;
        std::string message;
    };
    // Each case has one thing wrong. The first four name a good file, so the message must come
    // from the settings or the reset; the last two have a working card and a file that is absent
    // or has 16-bit samples. A null blaster means that the variable is unset.
    const Case cases[] = {
        {nullptr, true, "wavs\\test.wav", "No BLASTER Environment Variable Set!"},
        {"A220 D8", true, "wavs\\test.wav", "Bad DMA Channel specified!"},
        {"ACB D1", true, "wavs\\test.wav", "No Port Base Address Given!"},
        {"A220 D1", false, "wavs\\test.wav", "SoundBlaster Card Would Not Reset!"},
        {"A220 D1", true, "wavs\\absent.wav", "Bad Wave File Format"},
        {"A220 D1", true, "wavs\\sixteen.wav", "Bad Wave File Format"},
    };
    testing_support::WaveLayout sixteenBit;
    sixteenBit.bitsPerSample = 16;
    folder.write("wavs/sixteen.wav", testing_support::waveFileBytes(sixteenBit));
    writeWave(10);
    for (const Case& c : cases) {
        if (c.blaster)
            setenv("BLASTER", c.blaster, 1);
        else
            unsetenv("BLASTER");
        bus.answersReset = c.resets;
        // The cursor is put in a known place before each play, so that the message can be looked
        // for at row 12, column 5.
        headless.console.moveCursor(12, 5);
        EXPECT_EQ(play(c.file), Ending::ProgramEnded) << c.message;
        EXPECT_EQ(headless.farewell, c.message);
        EXPECT_NE(headless.exitStatus, 0);
        EXPECT_EQ(headless.text(12, 5, static_cast<int>(c.message.size())), c.message) << "printed where the cursor was";
    }
}

TEST_F(WavePlayback, MissingFolderIsAPlatformFailureBeforePlayBegins) {
    // remove deletes only an empty folder, so no wave file may be written before this. With the
    // route None the farewell names the folder; with SkipStep play goes on without it and ends on
    // the format message instead.
    std::filesystem::remove(folder.path() / "wavs");
    headless.session.files.failureRoute = game::FailureRoute::None;
    EXPECT_EQ(play("wavs\\hello.wav"), Ending::ProgramEnded);
    EXPECT_NE(headless.farewell.find("wavs"), std::string::npos) << headless.farewell;
    headless.session.files.failureRoute = game::FailureRoute::SkipStep;
    EXPECT_EQ(play("wavs\\hello.wav"), Ending::ProgramEnded);
    EXPECT_EQ(headless.farewell, "Bad Wave File Format");
}

TEST_F(WavePlayback, ACardThatStopsAnsweringIsGivenUpAndTheGameGoesOn) {
    // The bus never reports a transfer as done. 20000 bytes would take three blocks, so a single
    // recorded transfer shows that playback stopped waiting and sent no more.
    bus.finishesTransfers = false;
    writeWave(20000);
    EXPECT_EQ(play(), Ending::Returned) << "playback returned instead of freezing";
    EXPECT_EQ(bus.transfers.size(), 1u) << "the rest of the sound was given up";
}

}  // namespace
