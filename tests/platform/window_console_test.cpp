// The window drawn through SDL's offscreen video driver, its pixels read
// back: glyphs and colours against the installed font, blink, scaling and
// borders, what is drawn when, and the keys and closes that SDL reports.
#include "platform/window/window_console.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>

#include "platform/seams/program_end.h"
#include "platform/vga/blink_timing.h"
#include "platform/vga/vga_font.h"

namespace platform {
namespace {

constexpr int cellDots = 9;
constexpr int boardWidth = 720;
constexpr int boardHeight = 400;
// A moment at the start of an On phase, and one in the Off phase after it.
constexpr double onPhaseAt = 1000 * static_cast<double>(framesPerBlinkPhase) * 2 / vgaFramesPerSecond;
constexpr double offPhaseAt = onPhaseAt + static_cast<double>(framesPerBlinkPhase) / vgaFramesPerSecond + 0.01;
constexpr double longerThanAFrame = 0.1;

Cell cellOf(std::uint8_t character, std::uint8_t foreground, std::uint8_t background, bool blink = false) {
    return {character, foreground, background, blink};
}

void pushKey(SDL_Keycode key, Uint16 modifiers);
void pushText(const char* text);
std::string allKeys(WindowConsole& window);

struct WindowTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        VgaFontLoading loading = loadVgaFont();
        if (!loading.font) GTEST_SKIP() << loading.problem;
        font = *loading.font;
        WindowOptions options;
        options.steadySeconds = [this] { return now; };
        window.emplace(options);
        // A test that ended the game mid-poll leaves SDL's mark of the end
        // of a poll in the queue, which would hold back the events pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // The cells drawn once a frame's time has passed.
    void show(const ScreenCells& shown) {
        now += longerThanAFrame;
        window->present(shown, ScreenChange::Drawn);
    }

    // The pixel of the board's dot, at the window's scale and place.
    Rgb dotAt(int x, int y) const {
        BoardPlacement placed = window->placement();
        return window->pixelAt(placed.left + x * placed.across, placed.top + y * placed.down);
    }

    // Every dot of the cell (0-based), against the font's glyph and, in the
    // ninth column, the eighth dot repeated or the background.
    void expectCellShows(int row, int column, std::uint8_t character, Rgb ink, Rgb paper, bool ninthRepeats) const {
        const Glyph& glyph = font.glyphs[character];
        for (int dotRow = 0; dotRow < glyphRows; ++dotRow)
            for (int dot = 0; dot < cellDots; ++dot) {
                bool set = dot < glyphDots ? glyph[dotRow] & (0x80 >> dot) : ninthRepeats && (glyph[dotRow] & 1);
                ASSERT_EQ(dotAt(column * cellDots + dot, row * glyphRows + dotRow), set ? ink : paper)
                    << "cell " << row << "," << column << " dot row " << dotRow << " dot " << dot;
            }
    }

    Cp437Font font;
    double now = onPhaseAt;
    ScreenCells cells{};
    std::optional<WindowConsole> window;
};

TEST_F(WindowTest, CellsShowTheirGlyphsInTheExactVgaColours) {
    cells[0][0] = cellOf('A', 14, 1);
    cells[0][1] = cellOf(0xC4, 15, 4);  // ─, whose ninth dot joins the next cell's line
    cells[24][79] = cellOf(0x03, 12, 7);  // ♥, from the font that has it
    show(cells);
    expectCellShows(0, 0, 'A', {0xFF, 0xFF, 0x55}, {0x00, 0x00, 0xAA}, false);
    expectCellShows(0, 1, 0xC4, {0xFF, 0xFF, 0xFF}, {0xAA, 0x00, 0x00}, true);
    expectCellShows(24, 79, 0x03, {0xFF, 0x55, 0x55}, {0xAA, 0xAA, 0xAA}, false);
}

// VGA's double frames have two-dot strokes, as thick as the single ones,
// and its blocks and shades their own rows: the glyphs of default8x16,
// which comes first when it is installed.
TEST_F(WindowTest, DoubleFramesBlocksAndShadesHaveVgasGlyphs) {
    if (!std::filesystem::exists(std::filesystem::path(vgaFontFiles.front().path)))
        GTEST_SKIP() << vgaFontFiles.front().path << " is not installed (package " << vgaFontFiles.front().package << ")";
    struct Case {
        std::uint8_t character;
        Glyph dots;
    };
    const Case cases[] = {
        {0xBA, {0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},  // ║
        {0xCD, {0, 0, 0, 0, 0, 0xFF, 0, 0xFF}},                                                          // ═
        {0xC9, {0, 0, 0, 0, 0, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},      // ╔
        {0xB2, {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77}},  // ▓
        {0xDC, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},            // ▄: 9 rows
        {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},                                              // ▀: 7 rows
    };
    for (int column = 0; column < static_cast<int>(std::size(cases)); ++column)
        cells[3][column] = cellOf(cases[column].character, 14, 1);
    show(cells);
    for (int column = 0; column < static_cast<int>(std::size(cases)); ++column) {
        font.glyphs[cases[column].character] = cases[column].dots;  // the expected dots, not the loaded ones
        expectCellShows(3, column, cases[column].character, {0xFF, 0xFF, 0x55}, {0x00, 0x00, 0xAA},
                        repeatsEighthDot(cases[column].character));
    }
}

TEST_F(WindowTest, BlinkingCellsHideTheirForegroundInTheOffPhase) {
    cells[2][3] = cellOf(0xDB, 15, 2, true);  // a full block: every dot foreground
    show(cells);
    EXPECT_EQ(dotAt(3 * cellDots + 4, 2 * glyphRows + 8), (Rgb{0xFF, 0xFF, 0xFF}));
    long framesBefore = window->framesDrawn();
    now = offPhaseAt;
    window->present(cells, ScreenChange::Unchanged);
    EXPECT_EQ(window->framesDrawn(), framesBefore + 1);
    expectCellShows(2, 3, ' ', {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0x00}, false);
    now += static_cast<double>(framesPerBlinkPhase) / vgaFramesPerSecond;
    window->present(cells, ScreenChange::Unchanged);
    EXPECT_EQ(dotAt(3 * cellDots + 4, 2 * glyphRows + 8), (Rgb{0xFF, 0xFF, 0xFF}));
}

// A screen cleared in a blinking colour looks the same in both phases: no
// frame is drawn for it, and a wait sleeps until its end.
TEST_F(WindowTest, BlanksThatBlinkDrawNoFrames) {
    for (auto& row : cells) row.fill(cellOf(' ', 15, 1, true));
    show(cells);
    long drawn = window->framesDrawn();
    for (double at : {offPhaseAt, offPhaseAt + 1, offPhaseAt + 2}) {
        now = at;
        window->present(cells, ScreenChange::Unchanged);
    }
    EXPECT_EQ(window->framesDrawn(), drawn);
}

TEST_F(WindowTest, ResizesKeepWholeScalesCentredInBlackBorders) {
    cells.fill({});
    for (auto& row : cells) row.fill(cellOf(' ', 7, 1));  // a blue board, to tell from the borders
    struct Case {
        PixelSize window;
        BoardPlacement expected;
    };
    const Case cases[] = {
        {{2 * boardWidth + 100, 2 * boardHeight + 61}, {2, 2, 50, 30, {2 * boardWidth, 2 * boardHeight}}},
        {{2 * boardWidth - 1, 3 * boardHeight}, {1, 1, (2 * boardWidth - 1 - boardWidth) / 2, boardHeight, {boardWidth, boardHeight}}},
        {{3 * boardWidth, 3 * boardHeight}, {3, 3, 0, 0, {3 * boardWidth, 3 * boardHeight}}},
    };
    for (const Case& each : cases) {
        window->resize(each.window);
        show(cells);
        ASSERT_EQ(window->windowSize(), each.window);
        BoardPlacement placed = window->placement();
        EXPECT_EQ(placed, each.expected) << each.window.width << "x" << each.window.height;
        const Rgb blue{0x00, 0x00, 0xAA};
        const Rgb black{};
        int right = placed.left + placed.size.width;
        int bottom = placed.top + placed.size.height;
        EXPECT_EQ(window->pixelAt(placed.left, placed.top), blue);
        EXPECT_EQ(window->pixelAt(right - 1, bottom - 1), blue);
        if (placed.left > 0) {
            EXPECT_EQ(window->pixelAt(placed.left - 1, placed.top), black);
        }
        if (right < each.window.width) {
            EXPECT_EQ(window->pixelAt(right, bottom - 1), black);
        }
        if (placed.top > 0) {
            EXPECT_EQ(window->pixelAt(placed.left, placed.top - 1), black);
        }
        if (bottom < each.window.height) {
            EXPECT_EQ(window->pixelAt(right - 1, bottom), black);
        }
    }
}

TEST_F(WindowTest, EachDotIsASquareOfTheScale) {
    cells[0][0] = cellOf(0xDC, 15, 0);  // ▄: the lower half set
    window->resize({2 * boardWidth, 2 * boardHeight});
    show(cells);
    ASSERT_EQ(window->placement().across, 2);
    const Rgb white{0xFF, 0xFF, 0xFF};
    for (int y = 0; y < 2 * glyphRows; ++y) {
        const Glyph& glyph = font.glyphs[0xDC];
        bool set = glyph[y / 2] & 0x80;
        EXPECT_EQ(window->pixelAt(0, y), set ? white : Rgb{}) << y;
        EXPECT_EQ(window->pixelAt(1, y), set ? white : Rgb{}) << y;
    }
}

// On a screen smaller than the board the whole board shows, smoothed: its
// corners are there, areas of one colour keep it exactly, and only the
// pixels on a boundary mix.
TEST_F(WindowTest, AWindowSmallerThanTheBoardShowsItWholeSmoothedDown) {
    for (auto& row : cells) row.fill(cellOf(' ', 7, 1));
    cells[24][79] = cellOf(' ', 7, 4);  // the last cell red
    window->resize({640, 480});
    show(cells);
    ASSERT_EQ(window->windowSize(), (PixelSize{640, 480}));
    BoardPlacement placed = window->placement();
    ASSERT_EQ(placed, (BoardPlacement{0, 0, 0, 62, {640, 356}}));
    const Rgb blue{0x00, 0x00, 0xAA};
    const Rgb red{0xAA, 0x00, 0x00};
    EXPECT_EQ(window->pixelAt(0, 62), blue);
    EXPECT_EQ(window->pixelAt(639, 62 + 355), red);
    EXPECT_EQ(window->pixelAt(0, 61), Rgb{});
    EXPECT_EQ(window->pixelAt(639, 62 + 356), Rgb{});
    // The red cell's top edge, board row 384, falls inside window row 341
    // (0.89 board rows to a window row): that row mixes red and blue, the
    // ones beside it are pure.
    const int edge = 62 + 384 * 356 / boardHeight;
    const int x = 636;
    EXPECT_EQ(window->pixelAt(x, edge - 1), blue);
    EXPECT_EQ(window->pixelAt(x, edge + 1), red);
    Rgb mixed = window->pixelAt(x, edge);
    EXPECT_GT(mixed.red, 0);
    EXPECT_GT(mixed.blue, 0);
    // A change is drawn smoothed too.
    cells[0][0] = cellOf(' ', 7, 4);
    show(cells);
    EXPECT_EQ(window->pixelAt(3, 65), red);
}

// 4:3 takes 3 window pixels across and 4 down for each dot where that fits;
// Alt+A switches back to square pixels and types nothing.
TEST_F(WindowTest, FourByThreeKeepsEveryDotTheSameRectangle) {
    WindowOptions options;
    options.steadySeconds = [this] { return now; };
    options.shape = BoardShape::FourByThree;
    window.reset();
    window.emplace(options);
    cells[0][0] = cellOf(0xDC, 15, 0);  // ▄: the lower half set
    window->resize({3 * boardWidth, 4 * boardHeight});
    show(cells);
    ASSERT_EQ(window->placement(), (BoardPlacement{3, 4, 0, 0, {3 * boardWidth, 4 * boardHeight}}));
    const Glyph& glyph = font.glyphs[0xDC];
    const Rgb white{0xFF, 0xFF, 0xFF};
    for (int y = 0; y < 4 * glyphRows; ++y)
        for (int x = 0; x < 3 * glyphDots; ++x) {
            bool set = glyph[y / 4] & (0x80 >> (x / 3));
            ASSERT_EQ(window->pixelAt(x, y), set ? white : Rgb{}) << x << "," << y;
        }

    pushKey(SDLK_a, KMOD_LALT);
    pushText("a");  // the letter the chord may type as well
    pushText("b");
    EXPECT_EQ(allKeys(*window), "b|");
    show(cells);
    EXPECT_EQ(window->placement().across, window->placement().down);
}

TEST_F(WindowTest, DrawsOnlyWhenSomethingChangedAndAtMostOnceAFrame) {
    cells[5][5] = cellOf('x', 7, 0);
    show(cells);
    long drawn = window->framesDrawn();
    now += 10;
    window->present(cells, ScreenChange::Unchanged);
    window->present(cells, ScreenChange::Drawn);  // the same cells again
    EXPECT_EQ(window->takeKey(), "");
    EXPECT_EQ(window->framesDrawn(), drawn);

    now += 10;
    cells[5][5].character = 'y';
    window->present(cells, ScreenChange::Drawn);
    EXPECT_EQ(window->framesDrawn(), drawn + 1);
    cells[5][5].character = 'z';
    now += 0.001;  // within the same display frame: kept for the next
    window->present(cells, ScreenChange::Drawn);
    EXPECT_EQ(window->framesDrawn(), drawn + 1);
    now += longerThanAFrame;
    EXPECT_EQ(window->takeKey(), "");
    EXPECT_EQ(window->framesDrawn(), drawn + 2);
    expectCellShows(5, 5, 'z', {0xAA, 0xAA, 0xAA}, {}, false);
}

TEST_F(WindowTest, AltEnterSwitchesToTheFullScreenAndBack) {
    show(cells);
    PixelSize windowed = window->windowSize();
    window->toggleFullScreen();
    EXPECT_TRUE(window->fullScreen());
    show(cells);
    BoardPlacement full = window->placement();
    EXPECT_EQ(full, placeBoard(window->windowSize(), {boardWidth, boardHeight}));
    window->toggleFullScreen();
    EXPECT_FALSE(window->fullScreen());
    show(cells);
    EXPECT_EQ(window->windowSize(), windowed);
}

// ---- events from SDL

void pushKey(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void pushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

std::string allKeys(WindowConsole& window) {
    std::string keys;
    for (std::string key = window.takeKey(); !key.empty(); key = window.takeKey()) keys += key + "|";
    return keys;
}

TEST_F(WindowTest, TypedTextAndNamedKeysBecomeTheTerminalsKeys) {
    pushText("a");
    pushText("\xC3\xA9\xE2\x82\xAC");  // é, then € which code page 437 lacks
    pushKey(SDLK_RETURN, KMOD_NONE);
    pushKey(SDLK_F1, KMOD_NONE);
    pushKey(SDLK_LSHIFT, KMOD_SHIFT);  // a key alone that the game has no use for
    EXPECT_EQ(allKeys(*window), std::string("a|\x82|\r|") + std::string("\0\x3B|", 3));
}

TEST_F(WindowTest, AltEnterIsNoKeyOfTheGame) {
    pushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(allKeys(*window), "");
    EXPECT_TRUE(window->fullScreen());
}

TEST_F(WindowTest, CtrlCAndClosingTheWindowEndTheGameAtOnce) {
    struct Case {
        std::function<void()> push;
        int status;
    };
    const Case cases[] = {
        {[] { pushKey(SDLK_c, KMOD_LCTRL); }, 130},
        {[] {
             SDL_Event event{};
             event.type = SDL_QUIT;
             SDL_PushEvent(&event);
         }, 129},
    };
    for (const Case& each : cases) {
        each.push();
        try {
            window->waitForKey(1);
            ADD_FAILURE() << "the game did not end";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, each.status);
            EXPECT_FALSE(end.letSoundFinish);
        }
    }
}

TEST_F(WindowTest, ThePointerShowsOnlyWhileItMoves) {
    EXPECT_FALSE(window->pointerShown());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    window->present(cells, ScreenChange::Unchanged);
    EXPECT_TRUE(window->pointerShown());
    now += 1.9;
    window->present(cells, ScreenChange::Unchanged);
    EXPECT_TRUE(window->pointerShown());
    SDL_PushEvent(&motion);  // moved again: two seconds from now
    window->present(cells, ScreenChange::Unchanged);
    now += 1.9;
    EXPECT_EQ(window->takeKey(), "");
    EXPECT_TRUE(window->pointerShown());
    now += 0.2;
    window->waitForKey(0);
    EXPECT_FALSE(window->pointerShown());
}

TEST_F(WindowTest, AWaitEndsWhenAKeyComes) {
    pushText("q");
    window->waitForKey(60);
    EXPECT_EQ(window->takeKey(), "q");
}

TEST(WindowWithoutFont, SaysWhichPackagesInstallOne) {
    constexpr FontFile missing[] = {{"/nonexistent/Uni2-VGA16.psf.gz", "console-setup-linux"}};
    WindowOptions options;
    options.fonts = missing;
    try {
        WindowConsole window(options);
        ADD_FAILURE() << "a window opened without a font";
    } catch (const WindowUnavailable& reason) {
        EXPECT_EQ(std::string(reason.what()), "no VGA font found: install console-setup-linux");
    }
}

}  // namespace
}  // namespace platform
