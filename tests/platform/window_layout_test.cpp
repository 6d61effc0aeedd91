/*
 * Pins the arithmetic that fits a board into a window. placeBoard picks whole scales and centres
 * the result, or smooths the board when no whole scale fits; initialWindowSize gives the size the
 * board would take on a given screen. Both are run on two board widths and both pixel shapes.
 */
#include "platform/window/window_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr PixelSize eightDotBoard{640, 400};
constexpr PixelSize nineDotBoard{720, 400};
constexpr BoardShape square = BoardShape::SquarePixels;
constexpr BoardShape fourByThree = BoardShape::FourByThree;

TEST(WindowLayout, TheBoardTakesTheLargestWholeScalesCentredInBlackBordersOrIsSmoothedToFit) {
    struct Case {
        PixelSize window;
        PixelSize board;
        BoardShape shape;
        // In order: scale across, scale down, left, top, then size. Scales of 0 mean that the
        // board is smoothed.
        BoardPlacement placement;
    };
    // Borders are half the spare room, rounded down: (1279 - 640) / 2 gives 319. Smoothed sizes
    // round to the nearest: a 720x400 board in 640 columns needs 355.6 rows, so 356, with (480 -
    // 356) / 2 = 62 above. The 3 by 4 pair has a ratio of 1.35, which is near enough to 4:3 to be
    // taken.
    const Case cases[] = {
        {{640, 400}, eightDotBoard, square, {1, 1, 0, 0, {640, 400}}},
        {{1920, 1080}, eightDotBoard, square, {2, 2, 320, 140, {1280, 800}}},
        {{1920, 1080}, nineDotBoard, square, {2, 2, 240, 140, {1440, 800}}},
        {{2560, 1440}, eightDotBoard, square, {3, 3, 320, 120, {1920, 1200}}},
        {{1279, 800}, eightDotBoard, square, {1, 1, 319, 200, {640, 400}}},  // a pixel short of scale 2
        {{1000, 1000}, nineDotBoard, square, {1, 1, 140, 300, {720, 400}}},
        // Smaller than the board: the whole board, smoothed down, its shape kept.
        {{640, 480}, nineDotBoard, square, {0, 0, 0, 62, {640, 356}}},
        {{600, 300}, eightDotBoard, square, {0, 0, 60, 0, {480, 300}}},
        {{719, 400}, nineDotBoard, square, {0, 0, 0, 0, {719, 399}}},
        // 4:3: 3 across and 4 down (2160x1600) for nine dots, 5 and 6 for eight.
        {{2160, 1600}, nineDotBoard, fourByThree, {3, 4, 0, 0, {2160, 1600}}},
        {{3840, 2160}, nineDotBoard, fourByThree, {3, 4, 840, 280, {2160, 1600}}},
        {{3200, 2400}, eightDotBoard, fourByThree, {5, 6, 0, 0, {3200, 2400}}},
        // No whole pair fits: smoothed to 4:3.
        {{1920, 1080}, nineDotBoard, fourByThree, {0, 0, 240, 0, {1440, 1080}}},
        {{2159, 1600}, nineDotBoard, fourByThree, {0, 0, 13, 0, {2133, 1600}}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(placeBoard(entry.window, entry.board, entry.shape), entry.placement)
            << entry.window.width << "x" << entry.window.height << " for " << entry.board.width
            << (entry.shape == square ? " square" : " 4:3");
}

TEST(WindowLayout, TheWindowOpensAsTheBoardWouldStandOnTheScreen) {
    EXPECT_EQ(initialWindowSize({1920, 1040}, eightDotBoard), (PixelSize{1280, 800}));
    // Scale 5 fits: 720 * 5 = 3600 and 400 * 5 = 2000.
    EXPECT_EQ(initialWindowSize({3840, 2160}, nineDotBoard), (PixelSize{3600, 2000}));
    EXPECT_EQ(initialWindowSize({1024, 768}, eightDotBoard), (PixelSize{640, 400}));
    EXPECT_EQ(initialWindowSize({640, 480}, nineDotBoard), (PixelSize{640, 356}));
    // Four times 400 rows is more than 1040, so the board is smoothed: 1040 * 4 / 3 = 1386.7,
    // rounded to 1387.
    EXPECT_EQ(initialWindowSize({1920, 1040}, nineDotBoard, fourByThree), (PixelSize{1387, 1040}));
}

}  // namespace
}  // namespace platform
