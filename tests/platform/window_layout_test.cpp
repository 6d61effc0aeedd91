#include "platform/window/window_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr PixelSize eightDotBoard{640, 400};
constexpr PixelSize nineDotBoard{720, 400};

TEST(WindowLayout, TheBoardTakesTheLargestWholeScaleCentredInBlackBorders) {
    struct Case {
        PixelSize window;
        PixelSize board;
        BoardPlacement placement;
    };
    const Case cases[] = {
        {{640, 400}, eightDotBoard, {1, 0, 0, {640, 400}}},
        {{1920, 1080}, eightDotBoard, {2, 320, 140, {1280, 800}}},
        {{1920, 1080}, nineDotBoard, {2, 240, 140, {1440, 800}}},
        {{2560, 1440}, eightDotBoard, {3, 320, 120, {1920, 1200}}},
        {{1279, 800}, eightDotBoard, {1, 319, 200, {640, 400}}},  // a pixel short of scale 2
        {{1000, 1000}, nineDotBoard, {1, 140, 300, {720, 400}}},
        // Smaller than the board: scale 1, the middle of the board shown.
        {{600, 300}, eightDotBoard, {1, -20, -50, {640, 400}}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(placeBoard(entry.window, entry.board), entry.placement)
            << entry.window.width << "x" << entry.window.height << " for " << entry.board.width;
}

TEST(WindowLayout, TheWindowOpensAtTheLargestScaleTheScreenHolds) {
    EXPECT_EQ(initialWindowSize({1920, 1040}, eightDotBoard), (PixelSize{1280, 800}));
    EXPECT_EQ(initialWindowSize({3840, 2160}, nineDotBoard), (PixelSize{3600, 2000}));
    EXPECT_EQ(initialWindowSize({1024, 768}, eightDotBoard), (PixelSize{640, 400}));
    EXPECT_EQ(initialWindowSize({320, 200}, eightDotBoard), (PixelSize{640, 400}));
}

}  // namespace
}  // namespace platform
