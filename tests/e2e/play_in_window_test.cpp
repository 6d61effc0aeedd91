// The real binary in a window on Xvfb: the board's glyphs and exact colours
// read back from grabs against the installed font, blink, keys typed with
// xdotool, the full screen, and the ways the window ends the game.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "e2e/game_in_terminal.h"
#include "e2e/xvfb_window.h"

namespace {

using namespace e2e;
using platform::Rgb;

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
constexpr int hangUpStatus = signalExitBase + 1;  // SIGHUP
constexpr int interruptStatus = 130;

// The VGA colour of a DOS colour number.
Rgb vga(int dosColour) { return platform::vgaColour(dosColour); }

void expectCellColours(const WindowCells& cells, int row, int column, int foreground, int background) {
    const WindowCell& cell = cells[row - 1][column - 1];
    EXPECT_EQ(cell.foreground, vga(foreground)) << "row " << row << " column " << column;
    EXPECT_EQ(cell.background, vga(background)) << "row " << row << " column " << column;
}

struct GameInAWindow : GameInTerminal {
    void SetUp() override {
        if (std::string missing = missingWindowTools(); !missing.empty()) GTEST_SKIP() << missing;
        if (!platform::loadVgaFont().font) GTEST_SKIP() << "no console font installed";
        server.emplace(screenWidth, screenHeight);
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    }

    std::unique_ptr<GameInWindow> startWindow(const std::vector<std::string>& arguments = {"--window"}) {
        auto game = std::make_unique<GameInWindow>(server->display(), folder.path(), arguments,
                                                   std::map<std::string, std::string>{{"BLASTER", cardSetting}});
        EXPECT_TRUE(game->waitForWindow()) << game->errorOutput();
        return game;
    }

    // Past the typing of the start-up to the sound question.
    static void reachSoundQuestion(GameInWindow& game) {
        ASSERT_TRUE(game.waitForDrawing()) << game.errorOutput();
        game.type(" ");  // the start-up's typing shown at once
        ASSERT_TRUE(game.waitForAt(14, 39, " or N"));
    }

    std::optional<XvfbServer> server;
};

TEST_F(GameInAWindow, DrawsTheBoardInTheFontsGlyphsAndTheExactVgaColours) {
    auto game = startWindow();
    reachSoundQuestion(*game);
    WindowCells question = game->cells();
    EXPECT_EQ(windowText(question, 12, 19, 42), "Do you have a Soundblaster Card installed?");
    expectCellColours(question, 12, 19, 11, 0);
    // The Y of "Y or N" blinks: both phases show in time.
    EXPECT_TRUE(game->waitForAt(14, 38, "Y"));
    EXPECT_TRUE(game->waitForAt(14, 38, " "));

    game->key("n");
    ASSERT_TRUE(game->waitFor("How many Players .. (1-4)"));
    WindowCells board = game->cells();
    SCOPED_TRACE(windowRows(board));
    EXPECT_EQ(windowText(board, 1, 1, 15), " \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF ");
    expectCellColours(board, 1, 2, 14, 1);
    EXPECT_EQ(windowText(board, 2, 2, 13), "\xB3 DOUBLE UP \xB3");
    expectCellColours(board, 2, 4, 4, 7);
    expectCellColours(board, 3, 6, 4, 3);
    EXPECT_EQ(windowText(board, 1, 18, 1) + windowText(board, 4, 18, 1) + windowText(board, 4, 79, 1) +
                  windowText(board, 23, 79, 1),
              "\xC9\xC7\xB6\xBC");
    EXPECT_EQ(windowText(board, 1, 46, 4), "CLUE");
    expectCellColours(board, 1, 46, 15, 1);
    expectCellColours(board, 9, 21, 14, 0);
    expectCellColours(board, 10, 22, 10, 0);
    EXPECT_EQ(windowText(board, 24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    expectCellColours(board, 24, 24, 11, 0);

    game->type("1");
    ASSERT_TRUE(game->waitFor("Name of Player 1 .."));
    game->type("ann");
    game->key("BackSpace n Return");
    ASSERT_TRUE(game->waitFor("Is this question O.K?"));
    WindowCells round = game->cells();
    EXPECT_EQ(windowText(round, 10, 24, 3), "ANN");
    EXPECT_EQ(windowText(round, 2, 32, 33), "What do you call a sleeping bull?");
    EXPECT_EQ(windowText(round, 5, 42, 3), "\xB0 \xB0");
    expectCellColours(round, 5, 42, 15, 1);
}

TEST_F(GameInAWindow, OpensAtTheLargestWholeScaleThatFitsTheScreen) {
    auto game = startWindow();
    reachSoundQuestion(*game);
    std::optional<RgbImage> grabbed = game->grab();
    ASSERT_TRUE(grabbed);
    EXPECT_EQ(grabbed->width, 2 * 720);
    EXPECT_EQ(grabbed->height, 2 * 400);
}

// On a 640x480 screen the window fits it, the whole board smoothed into it:
// its top-left and bottom-left corners are the wheel frame's blue margin.
TEST_F(GameInAWindow, OnAScreenSmallerThanTheBoardTheWindowFitsIt) {
    server.emplace(640, 480);
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    auto game = startWindow();
    // The smoothed board cannot be read as cells: keys go in until the board
    // after the sound question shows (the prompts after it ignore the rest).
    std::optional<RgbImage> grabbed;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    do {
        game->type("n");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        grabbed = game->grab();
    } while ((!grabbed || grabbed->at(2, 320) != vga(1)) && std::chrono::steady_clock::now() < deadline &&
             game->waitForExit(std::chrono::milliseconds(0)) == -1);
    ASSERT_TRUE(grabbed) << game->errorOutput();
    EXPECT_EQ(grabbed->width, 640);
    EXPECT_EQ(grabbed->height, 356);
    EXPECT_EQ(grabbed->at(0, 0), vga(1));
    EXPECT_EQ(grabbed->at(2, 320), vga(1));
}

// The icon rendered from the game's SVG: its blue board, the wheel's white
// hub and red top segment, a grey letter tile, the yellow one, and the
// clear corner outside the rounded frame.
TEST_F(GameInAWindow, TheWindowCarriesTheGamesIcon) {
    auto game = startWindow();
    reachSoundQuestion(*game);
    WindowIcon icon = iconOf(server->display(), game->windowId());
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    ASSERT_EQ(icon.pixels.size(), 64u * 64u);
    struct Point {
        int x;
        int y;
        std::uint32_t argb;
    };
    const Point points[] = {{5, 40, 0xFF0000AA}, {32, 27, 0xFFFFFFFF}, {32, 18, 0xFFAA0000},
                            {13, 55, 0xFFAAAAAA}, {42, 52, 0xFFFFFF55}};
    for (const Point& point : points)
        EXPECT_EQ(icon.at(point.x, point.y), point.argb) << point.x << "," << point.y;
    EXPECT_EQ(icon.at(0, 0) >> 24, 0u) << "the corner is clear";
}

// Without a window manager (as on Xvfb) the full screen asked for never
// comes: the window keeps its size, and the board is laid out for that size,
// all of it shown. The key after Alt+Enter is taken after the switch.
TEST_F(GameInAWindow, AFullScreenNeverGrantedLeavesTheWholeBoardInTheWindow) {
    auto game = startWindow();
    reachSoundQuestion(*game);
    game->key("alt+Return");
    game->key("n");
    EXPECT_TRUE(game->waitForAt(24, 24, "*   *   *  THE CHORTLEON *   *   *")) << windowRows(game->cells());
    EXPECT_TRUE(game->waitForAt(1, 46, "CLUE"));
    std::optional<RgbImage> grabbed = game->grab();
    ASSERT_TRUE(grabbed);
    EXPECT_EQ(grabbed->width, 2 * 720);
    EXPECT_EQ(grabbed->height, 2 * 400);
}

TEST_F(GameInAWindow, ClosingTheWindowEndsTheGameAsAHangUpAndCtrlCAsInTheTerminal) {
    {
        auto game = startWindow();
        reachSoundQuestion(*game);
        game->close();
        EXPECT_EQ(game->waitForExit(), hangUpStatus) << game->errorOutput();
    }
    auto game = startWindow();
    reachSoundQuestion(*game);
    game->key("ctrl+c");
    EXPECT_EQ(game->waitForExit(), interruptStatus) << game->errorOutput();
}

TEST_F(GameInAWindow, ALostDisplayConnectionEndsTheGameAsAHangUpWithOneLine) {
    auto game = startWindow();
    reachSoundQuestion(*game);
    game->kill();
    EXPECT_EQ(game->waitForExit(), hangUpStatus);
    EXPECT_EQ(game->errorOutput(), "chortleon: the window's display connection was lost\n");
}

TEST_F(GameInAWindow, WithoutATerminalTheWindowOpensUnasked) {
    auto game = startWindow({});
    reachSoundQuestion(*game);
    game->close();
    EXPECT_EQ(game->waitForExit(), hangUpStatus) << game->errorOutput();
}

// The first window titled Chortleon that says it is a dialog, within the
// timeout.
std::optional<TopWindow> waitForDialog(const std::string& display, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        for (const TopWindow& window : topWindows(display))
            if (window.title == "Chortleon" && window.type == "DIALOG") return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

constexpr const char* missingFont = "/nonexistent/chosen.psf";
constexpr const char* missingFontLine = "chortleon: no VGA font found: /nonexistent/chosen.psf is not there\n";

// Started from a desktop's menu, with no terminal: the window's problem in a
// message box too, and the game ends once it is closed.
TEST_F(GameInAWindow, WithoutATerminalAWindowThatCannotOpenSaysWhyInAMessageBox) {
    GameInWindow game(server->display(), folder.path(), {}, {{"CHORTLEON_FONT", missingFont}});
    std::optional<TopWindow> box = waitForDialog(server->display(), std::chrono::seconds(15));
    ASSERT_TRUE(box) << game.errorOutput();
    EXPECT_EQ(game.waitForExit(std::chrono::milliseconds(0)), -1) << "the game waits for the box to be closed";
    closeWindow(server->display(), box->id);
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_EQ(game.errorOutput(), std::string(missingFontLine) + "chortleon: needs a terminal on standard input and output\n");
}

// From a terminal the line is there before the game covers it, and no box.
TEST_F(GameInAWindow, FromATerminalAWindowThatCannotOpenSaysWhyThereBeforeTheGameStarts) {
    TmuxTerminal terminal(binary + " --window", folder.path(),
                          {{"BLASTER", cardSetting}, {"DISPLAY", server->display()}, {"CHORTLEON_FONT", missingFont}});
    ASSERT_TRUE(terminal.waitFor("press Enter to play in this terminal instead")) << terminal.capture();
    EXPECT_NE(terminal.capture().find(missingFontLine), std::string::npos) << terminal.capture();
    for (const TopWindow& window : topWindows(server->display())) EXPECT_NE(window.title, "Chortleon");
    terminal.sendKey("Enter");
    e2e::reachSoundQuestion(terminal);
}

TEST_F(GameInAWindow, WithNeitherATerminalNorADisplayTheGameSaysWhatItNeeds) {
    GameInWindow game("", folder.path(), {}, {{"SDL_VIDEODRIVER", "x11"}});
    EXPECT_EQ(game.waitForExit(), 1);
    std::string errors = game.errorOutput();
    EXPECT_NE(errors.find("chortleon: needs a terminal on standard input and output\n"), std::string::npos) << errors;
}

}  // namespace
