#include "platform/web/canvas_layout.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

constexpr int frameWidth = 720, frameHeight = 400;

TEST(CanvasLayout, TheLargestWholeScaleOfScreenPixelsThatFitsTheTab) {
    struct Case {
        double width, height, ratio;
        int scale;
    };
    const Case cases[] = {
        {1600, 900, 1, 2},       // the height decides
        {2200, 1300, 1, 3},
        {1440, 800, 1, 2},       // exactly twice
        {1439, 800, 1, 1},
        {800, 450, 2, 2},        // a screen of twice the density
        {1280, 720, 1.5, 2},     // 1920x1080 screen pixels
        {1536, 864, 1.25, 2},    // 1920x1080 at 125%
        {1366.4, 768, 1.25, 2},  // a size the browser gives with a fraction
        {300, 200, 1, 1},        // too small: scale 1, the rest cut off
        {1600, 900, 0, 2},       // no ratio given: 1
    };
    for (const Case& each : cases) {
        CanvasLayout layout = layOutCanvas(each.width, each.height, each.ratio, frameWidth, frameHeight);
        EXPECT_EQ(layout.scale, each.scale) << each.width << "x" << each.height << " at " << each.ratio;
    }
}

TEST(CanvasLayout, EachDotIsTheScaleInScreenPixels) {
    CanvasLayout layout = layOutCanvas(1280, 720, 1.5, frameWidth, frameHeight);
    EXPECT_DOUBLE_EQ(layout.cssWidth * 1.5, frameWidth * 2);
    EXPECT_DOUBLE_EQ(layout.cssHeight * 1.5, frameHeight * 2);
    EXPECT_EQ(layOutCanvas(1600, 900, 1, frameWidth, frameHeight), (CanvasLayout{2, 1440, 800}));
}

}  // namespace
}  // namespace platform::web
