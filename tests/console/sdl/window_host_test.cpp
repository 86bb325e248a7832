/*
 * Tests the SDL window host's hand-offs between the console and the window. Frames given to
 * showFrame are collected by takeNewerFrame against a sequence number the caller keeps. Title and
 * show requests build up until takeWindowRequest collects them and clears them. A quit request is
 * seen after requestQuit. fitPicture places a 640 by 480 picture, scaled and centred, inside a
 * window of any size.
 */
#include <gtest/gtest.h>

#include "console/sdl/picture.h"
#include "console/sdl/window_host.h"

using namespace console;

namespace {

TEST(SdlHost, WindowSeesTheNewestFrameOnce) {
    SdlHost host;
    std::uint64_t sequence = 0;
    Frame seen;
    // Nothing has been shown yet, so a caller starting at sequence 0 has nothing newer to take.
    EXPECT_FALSE(host.takeNewerFrame(sequence, seen));

    Frame first;
    first.at(1, 1).character = 'a';
    Frame second;
    second.at(2, 2).character = 'b';
    host.showFrame(first);
    host.showFrame(second);
    // Two frames are shown before a single take, and only the newest is handed over. The sequence
    // moves past both frames, so the very next take returns false.
    ASSERT_TRUE(host.takeNewerFrame(sequence, seen));
    EXPECT_EQ(seen, second);
    EXPECT_FALSE(host.takeNewerFrame(sequence, seen));

    // The same picture again is handed over too: the console alone decides
    // which frames are new.
    host.showFrame(second);
    EXPECT_TRUE(host.takeNewerFrame(sequence, seen));
}

TEST(SdlHost, TitleAndOpeningReachTheWindowOnce) {
    SdlHost host;
    SdlHost::WindowRequest request = host.takeWindowRequest();
    EXPECT_FALSE(request.titleChanged);
    EXPECT_FALSE(request.show);

    // Only the last title survives, so the request carries "Second" along with the show flag from
    // openScreen. Taking the request resets both flags, as the final take shows.
    host.setTitle("First");
    host.setTitle("Second");
    host.openScreen();
    request = host.takeWindowRequest();
    EXPECT_TRUE(request.titleChanged);
    EXPECT_EQ(request.title, "Second");
    EXPECT_TRUE(request.show);

    request = host.takeWindowRequest();
    EXPECT_FALSE(request.titleChanged);
    EXPECT_FALSE(request.show);
}

TEST(SdlHost, QuitRequestIsSeen) {
    SdlHost host;
    EXPECT_FALSE(host.quitRequested());
    host.requestQuit();
    EXPECT_TRUE(host.quitRequested());
}

struct FitCase {
    int windowWidth, windowHeight;
    int x, y, width, height;
};

// The expected values keep 640:480 and let the tighter side decide the scale. At 800x480 the width
// stays 640 and the 160 spare columns give x = 80. At 801x480 the one odd column also leaves x at
// 80. At 320x480 the height is 240, so y = (480-240)/2 = 120. A 1x1 window gets width 1 and height
// 0, because 1*480/640 falls below one.
TEST(FitPicture, KeepsTheAspectAndCentres) {
    const FitCase cases[] = {
        {640, 480, 0, 0, 640, 480},      // the window as opened
        {1280, 960, 0, 0, 1280, 960},    // twice the size
        {800, 480, 80, 0, 640, 480},     // wider: bars left and right
        {640, 600, 0, 60, 640, 480},     // taller: bars above and below
        {1280, 1000, 0, 20, 1280, 960},
        {801, 480, 80, 0, 640, 480},     // an odd bar width
        {320, 480, 0, 120, 320, 240},    // smaller than the picture
        {1, 1, 0, 0, 1, 0},
        {0, 480, 0, 0, 0, 0},            // no area at all
        {640, 0, 0, 0, 0, 0},
    };
    for (const FitCase& c : cases) {
        const SDL_Rect rect = fitPicture(c.windowWidth, c.windowHeight);
        EXPECT_EQ(rect.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.y, c.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.w, c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.h, c.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

}  // namespace
