// The photo screen takes its photo through the camera stack's NFT camera, which is on only meanwhile.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Texture.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Meta/CameraManager/CameraManager.h"

namespace {

// Builds the camera stack and the app but does not join them: each test calls SetCameraManager
// itself, so one of them can go without cameras.
class NftCameraPhotoTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* appObject = Engine::GameObject::Create("TheApp");
        cameras = Meta::CameraManager::CameraManager::Build(appObject->GetTransform());
        app = appObject->AddComponent<Core::App>();
        // Has to come before the frame below, the first one the app lives through.
        app->SetAutorun(false);
        Frames(1);
        screen =
            Engine::GameObject::Create("NftPhotoScreen")->AddComponent<Gameplay::Wallet::NftPhotoScreen>();
    }

    Meta::CameraManager::CameraManager* cameras = nullptr;
    Core::App* app = nullptr;
    Gameplay::Wallet::NftPhotoScreen* screen = nullptr;
};

TEST_F(NftCameraPhotoTest, ThePhotoIsRenderedThroughTheNftCameraWhichIsOnOnlyMeanwhile) {
    app->SetCameraManager(cameras);
    auto* camera = cameras->NFTCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(camera->Enabled());
    // The capture runs up to its first wait within this call, so the camera is already on before
    // any frame passes.
    auto capture = screen->CapturePhoto(64, false, nullptr);
    EXPECT_TRUE(camera->Enabled()) << "on while the photo is taken";
    EXPECT_EQ(camera->RenderCount(), 0) << "the screen is shown for two frames first";
    // Frames go one at a time to pin the wait at exactly two: unfinished after the first, finished
    // after the second.
    Frames(1);
    EXPECT_FALSE(capture.IsCompleted());
    Frames(1);
    ASSERT_TRUE(capture.IsCompleted());
    const auto photo = capture.Result();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 64);
    EXPECT_EQ(photo->Height(), 64);
    EXPECT_EQ(camera->RenderCount(), 1);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    for (const char* line : {"NftPhotoScreen CapturePhoto size: 64 useAlpha: False",
                             "NftPhotoScreen Initialize", "NftPhotoScreen Deinitialize"})
        EXPECT_TRUE(log->Contains(Engine::LogType::Log, line)) << line;
}

TEST_F(NftCameraPhotoTest, AFailedPhotoLeavesTheNftCameraOff) {
    app->SetCameraManager(cameras);
    // Size 0 is refused only after the two frames, when the camera is already on, so this covers
    // switching it off on the way out of a failure. The exception stays in the task until Result
    // rethrows it.
    auto capture = screen->CapturePhoto(0, true, nullptr);
    Frames(2);
    ASSERT_TRUE(capture.IsCompleted());
    EXPECT_THROW(capture.Result(), std::invalid_argument);
    EXPECT_FALSE(cameras->NFTCamera()->Enabled());
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf()) << "hidden again";
    EXPECT_EQ(cameras->NFTCamera()->RenderCount(), 0);
}

TEST_F(NftCameraPhotoTest, WithoutTheAppsNftCameraThereIsNoPhoto) {
    app->SetCameraManager(nullptr);
    // Fails at once, with no frames run. The size is 8 because invalid_argument is itself a
    // logic_error, and a size of 0 could satisfy the check below for another reason.
    auto capture = screen->CapturePhoto(8, true, nullptr);
    ASSERT_TRUE(capture.IsCompleted());
    EXPECT_THROW(capture.Result(), std::logic_error);
}

}  // namespace
