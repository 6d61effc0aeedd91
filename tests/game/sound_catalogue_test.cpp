// A scripted game that meets every sound event, and hears every one of the
// nineteen sound files asked for, only while sound is on.
#include <gtest/gtest.h>

#include <set>

#include "support/headless_game.h"

namespace {

using testing_support::Ending;
using testing_support::HeadlessGame;

const std::set<std::string> catalogue = {
    "wavs\\hello.wav",    "wavs\\splat.wav",    "wavs\\scream.wav",   "wavs\\badstuff.wav", "wavs\\alrighty.wav",
    "wavs\\squeaky.wav",  "wavs\\belch1.wav",   "wavs\\fart.wav",     "wavs\\quack.wav",    "wavs\\sufrnsuc.wav",
    "wavs\\glassbrk.wav", "wavs\\laugh.wav",    "wavs\\giggle.wav",   "wavs\\makeday.wav",  "wavs\\nyuknyuk.wav",
    "wavs\\wowowowo.wav", "wavs\\whoop.wav",    "wavs\\termnatd.wav", "wavs\\beback.wav",
};

struct SoundCatalogue : ::testing::Test {
    SoundCatalogue() {
        std::vector<std::pair<std::string, std::string>> jokes(604, {"Clue?", "Tot"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
    }
    void scriptAWholeGame(const char* soundAnswer) {
        auto& keys = headless.keys;
        keys.press(soundAnswer, 8.0).press("1", 8.0).type("al\r").type("y");
        keys.type("i123456");
        auto spin = [&](int segment, const std::string& after) {
            headless.random.values.push_back(testing_support::wheelDrawFor(segment));
            keys.type(" " + after);
        };
        headless.random.values.push_back(testing_support::jokeDrawFor(1));
        keys.type("r");
        spin(1, "k");    // DOUBLE UP, then another spin
        spin(5, "k");    // MISS A TURN
        keys.type("r");
        spin(9, "k");    // BANKRUPT
        keys.type("r");
        spin(13, "k");   // LOSE HALF
        keys.type("r");
        spin(2, "zk");   // a consonant missed
        keys.type("r");
        spin(21, "k");   // CHOICE, then another spin
        spin(17, "tk");  // GET HALF: the answer's one consonant found
        keys.type("bk");         // too little money for a vowel
        keys.type("sgwrong\rk");  // a wrong solution
        keys.type("sgtot\rk");    // the right one
        headless.random.values.push_back(testing_support::jokeDrawFor(1));
        keys.type("y");
        keys.type("qyn");  // quit without saving
    }
    testing_support::TemporaryFolder folder;
    HeadlessGame headless;
};

TEST_F(SoundCatalogue, EveryEffectIsAskedForWhenSoundIsOn) {
    scriptAWholeGame("y");
    EXPECT_EQ(headless.runStartUp(), Ending::ProgramEnded);
    EXPECT_TRUE(headless.keys.empty());
    std::set<std::string> heard(headless.sounds.begin(), headless.sounds.end());
    EXPECT_EQ(heard, catalogue);
    EXPECT_EQ(headless.sounds.front(), "wavs\\hello.wav");
    EXPECT_EQ(headless.sounds.back(), "wavs\\beback.wav");
    EXPECT_TRUE(headless.random.values.empty()) << "every spin and draw came where the script expected";
}

TEST_F(SoundCatalogue, NoEffectIsAskedForWhenSoundIsOff) {
    scriptAWholeGame("n");
    EXPECT_EQ(headless.runStartUp(), Ending::ProgramEnded);
    EXPECT_TRUE(headless.keys.empty());
    EXPECT_TRUE(headless.sounds.empty());
}

}  // namespace
