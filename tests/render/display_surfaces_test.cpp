/*
 * Checks how a surface is blacked out and how the back buffer is copied to the primary surface. In
 * both cases a lost surface is restored, but the call reports the loss and the caller has to
 * repeat it. The fixture opens the window, sets the video mode and then publishes the display and
 * its surfaces through the globals that PresentBackBuffer works with.
 */
#include "render/display_surfaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ClearSurface, FillsBlackAndRestoresALostSurface) {
    auto surface = platform::Surface::Create(5, 5);
    surface->Fill(0x1234);
    EXPECT_EQ(ClearSurface(surface.get()), platform::kOk);
    // Index 24 is the last pixel of the 5x5 surface, so the fill reached the end.
    EXPECT_EQ(surface->Pixels()[24], 0);

    surface->Fill(0x1234);
    surface->MarkLost();
    EXPECT_EQ(ClearSurface(surface.get()), platform::kSurfaceLost);
    EXPECT_FALSE(surface->IsLost());
    EXPECT_EQ(ClearSurface(surface.get()), platform::kOk);
    EXPECT_EQ(ClearSurface(nullptr), platform::kFail);
}

// The display of the dummy video driver, with its two surfaces.
class PresentTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::OpenMainWindow("Tarsolan!"));
        display_ = platform::Display::Create();
        ASSERT_NE(display_, nullptr);
        ASSERT_TRUE(display_->SetVideoMode(800, 600, 16));
        displayDevice = display_.get();
        primarySurface = display_->CreatePrimarySurface();
        back_ = display_->CreateBackBuffer();
        backBuffer = back_.get();
    }
    void TearDown() override {
        // The globals own nothing, so they are cleared before the display and the surfaces they
        // point to are freed.
        backBuffer = nullptr;
        primarySurface = nullptr;
        displayDevice = nullptr;
        display_.reset();
        platform::CloseMainWindow();
    }

    std::unique_ptr<platform::Display> display_;
    std::unique_ptr<platform::Surface> back_;
};

TEST_F(PresentTest, TheBackBufferReachesThePrimary) {
    backBuffer->Fill(0x07E0);
    ASSERT_EQ(PresentBackBuffer(), platform::kOk);
    std::vector<uint16_t> screen(800 * 600);
    display_->ReadPrimary(screen.data());
    EXPECT_EQ(screen[0], 0x07E0);
    EXPECT_EQ(screen[800 * 600 - 1], 0x07E0);
}

TEST_F(PresentTest, ALostPrimaryIsRestoredAndTheFrameNotRepeated) {
    backBuffer->Fill(0x07E0);
    primarySurface->MarkLost();
    EXPECT_EQ(PresentBackBuffer(), platform::kSurfaceLost);
    EXPECT_FALSE(primarySurface->IsLost());
    std::vector<uint16_t> screen(800 * 600);
    display_->ReadPrimary(screen.data());
    // The green frame was dropped: the restored primary reads black until the next present.
    EXPECT_EQ(screen[0], 0);
    EXPECT_EQ(PresentBackBuffer(), platform::kOk);
}

}  // namespace
