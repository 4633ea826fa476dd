// Photo captures: one at a time on the screen of the asked id; failures and disposal end the right ones.

#include <gtest/gtest.h>

#include "Meta/ImageManager/ImageFixture.h"

namespace ImageTests {
namespace {

class PhotoCaptureTest : public ImageFixture {};

TEST_F(PhotoCaptureTest, CapturesRunOneAfterAnotherInOrderOnTheirScreens) {
    auto portrait = images->CapturePhoto("PortraitPhotoScreen", 176, true, nullptr);
    auto card = images->CapturePhoto("NftPhotoScreen", 64, false, nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Capture photo PortraitPhotoScreen 176"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Capture photo NftPhotoScreen 64"));
    auto portraitPhoto = Run(std::move(portrait));
    auto cardPhoto = Run(std::move(card));
    ASSERT_NE(portraitPhoto, nullptr);
    ASSERT_NE(cardPhoto, nullptr);
    EXPECT_EQ(portraitPhoto->Width(), 176);
    EXPECT_EQ(portraitPhoto->Height(), 176);
    EXPECT_EQ(portraitPhoto->GetPixel(0, 0).a, 128);
    EXPECT_EQ(cardPhoto->Width(), 64);
    EXPECT_EQ(cardPhoto->GetPixel(0, 0).a, 255);
    EXPECT_EQ(studio->calls,
              (std::vector<std::string>{"PortraitPhotoScreen 176 alpha", "NftPhotoScreen 64 opaque"}));
    EXPECT_EQ(studio->maxActive, 1);
}

TEST_F(PhotoCaptureTest, AFailedCaptureReachesItsCallerAndTheNextOneStillRuns) {
    studio->failures = 1;
    auto broken = images->CapturePhoto("NftPhotoScreen", 8, false, nullptr);
    auto next = images->CapturePhoto("NftPhotoScreen", 9, false, nullptr);
    Frames(10);
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.Result(), std::runtime_error);
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result()->Width(), 9);
    // A later capture starts a new worker.
    EXPECT_EQ(Run(images->CapturePhoto("NftPhotoScreen", 10, false, nullptr))->Width(), 10);
}

TEST_F(PhotoCaptureTest, AScreenThatDoesNotExistFailsOnlyThatCapture) {
    auto missing = images->CapturePhoto("NoSuchScreen", 8, false, nullptr);
    auto next = images->CapturePhoto("PortraitPhotoScreen", 8, true, nullptr);
    Frames(10);
    EXPECT_TRUE(missing.IsFaulted());
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result()->Width(), 8);
}

TEST_F(PhotoCaptureTest, DisposeCancelsQueuedAndLaterCapturesAndLetsTheCurrentOneFinish) {
    auto current = images->CapturePhoto("PortraitPhotoScreen", 5, true, nullptr);
    auto queued = images->CapturePhoto("PortraitPhotoScreen", 6, true, nullptr);
    images->Dispose();
    EXPECT_TRUE(queued.IsCanceled());
    auto later = images->CapturePhoto("PortraitPhotoScreen", 7, true, nullptr);
    EXPECT_TRUE(later.IsCanceled());
    EXPECT_THROW(later.Result(), Tasks::OperationCanceledException);
    Frames(10);
    ASSERT_TRUE(current.IsCompleted());
    EXPECT_EQ(current.Result()->Width(), 5);
    EXPECT_EQ(studio->calls.size(), 1u);
}

}  // namespace
}  // namespace ImageTests
