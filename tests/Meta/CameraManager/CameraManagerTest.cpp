// The camera stack: which camera is the base, the UI camera over it, the UI audio listener, and the
// gameplay camera's placement at once.

#include <gtest/gtest.h>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/CameraBrain.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Meta/CameraManager/CameraManager.h"

namespace {

using Meta::CameraManager::CameraManager;

// Holds a freshly built rig for each test. The rig is reached through a raw pointer that the tests
// do not delete.
class CameraManagerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cameras = CameraManager::Build(nullptr);
    }
    // Counts log lines equal to the whole text, not lines that merely contain it. Tests use the
    // count to tell a repeated call from a real change.
    std::size_t Lines(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : log->Lines())
            if (line == text) ++count;
        return count;
    }
    // Reads the game object's own active flag, which is what enabling and disabling the gameplay
    // camera switches.
    bool GameplayOn() const { return cameras->GameplayCamera()->GetGameObject()->ActiveSelf(); }

    CameraManager* cameras = nullptr;
};

TEST_F(CameraManagerTest, TheRigHasTheUICameraAndAnInactiveGameplayCameraWithItsBrain) {
    ASSERT_NE(cameras->UICamera(), nullptr);
    ASSERT_NE(cameras->GameplayCamera(), nullptr);
    EXPECT_FALSE(GameplayOn());
    EXPECT_NE(cameras->GameplayCamera()->GetComponent<Engine::CameraBrain>(), nullptr);
    EXPECT_EQ(cameras->CurrentBaseCamera(), nullptr);
    // The UI camera is an overlay only while there is a base to lie over; without one it stands
    // alone and its listener is on.
    EXPECT_FALSE(cameras->UICameraIsOverlay());
    EXPECT_TRUE(cameras->UIAudioListenerEnabled());
}

TEST_F(CameraManagerTest, TheGameplayCameraBecomesTheBaseOnceAndLeavesItWithTheListenerAsTold) {
    cameras->EnableGameplayCamera();
    EXPECT_TRUE(GameplayOn());
    EXPECT_EQ(cameras->CurrentBaseCamera(), cameras->GameplayCamera());
    EXPECT_TRUE(cameras->UICameraIsOverlay());
    EXPECT_TRUE(cameras->StacksUICamera(cameras->GameplayCamera()));
    EXPECT_FALSE(cameras->UIAudioListenerEnabled());
    // Again: only the first line, nothing changes.
    cameras->EnableGameplayCamera();
    // The request is logged on both calls, the change of base only on the first.
    EXPECT_EQ(Lines("CameraManager EnableCameraAsBase GameplayCamera True"), 2u);
    EXPECT_EQ(Lines("CameraManager CurrentBaseCameraData = GameplayCamera"), 1u);

    struct Case {
        bool uiCamAudioListener;
        bool listenerAfter;
    };
    // In the first pass the camera is still on from above, so enabling it changes nothing; in the
    // second it really comes back on. Both passes then switch it off with a different listener
    // choice.
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.uiCamAudioListener);
        cameras->EnableGameplayCamera();
        cameras->DisableGameplayCamera(c.uiCamAudioListener);
        EXPECT_FALSE(GameplayOn());
        EXPECT_EQ(cameras->CurrentBaseCamera(), nullptr);
        EXPECT_FALSE(cameras->UICameraIsOverlay());
        EXPECT_FALSE(cameras->StacksUICamera(cameras->GameplayCamera()));
        EXPECT_EQ(cameras->UIAudioListenerEnabled(), c.listenerAfter);
    }
    // One line for each pass of the loop, as each one really removed the base.
    EXPECT_EQ(Lines("CameraManager CurrentBaseCameraData = null"), 2u);
}

TEST_F(CameraManagerTest, AnotherBaseCameraAfterTheGameplayOneKeepsTheListenerItWasLeftWith) {
    auto* arcade = Engine::GameObject::Create("ArcadeCamera")->AddComponent<Engine::Camera>();
    cameras->EnableGameplayCamera();
    cameras->DisableGameplayCamera(true);
    cameras->EnableCameraAsBase(arcade, false);
    // Still on, although false was passed for the new base: the listener keeps what
    // DisableGameplayCamera(true) left.
    EXPECT_TRUE(cameras->UIAudioListenerEnabled());
    EXPECT_EQ(cameras->CurrentBaseCamera(), arcade);
    EXPECT_TRUE(cameras->UICameraIsOverlay());

    // Switching off a camera that is not the base empties its stack and deactivates it, the base stays.
    cameras->EnableGameplayCamera();
    // Enabling a second base replaces the first without a disable in between, which leaves the
    // arcade camera active but no longer the base.
    EXPECT_EQ(cameras->CurrentBaseCamera(), cameras->GameplayCamera());
    cameras->DisableBaseCamera(arcade, true, false);
    EXPECT_FALSE(arcade->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cameras->StacksUICamera(arcade));
    EXPECT_EQ(cameras->CurrentBaseCamera(), cameras->GameplayCamera());
    EXPECT_TRUE(cameras->UICameraIsOverlay());
}

TEST_F(CameraManagerTest, TheGameplayCameraTakesTheLiveVirtualCameraAtOnce) {
    auto* follow = Engine::GameObject::Create("Follow");
    follow->GetTransform()->SetPosition({3, 4, 5});
    follow->AddComponent<Engine::VirtualCamera>();
    auto* gameplay = cameras->GameplayCamera()->GetTransform();
    // The virtual camera alone moves nothing; the gameplay camera stays at the origin until it is
    // told to update.
    EXPECT_EQ(gameplay->Position(), Engine::Vector3::Zero());
    // This free function does not reach the rig built here, so it must leave the camera where it
    // is.
    Meta::CameraManager::UpdateActiveCameraAtOnce();
    EXPECT_EQ(gameplay->Position(), Engine::Vector3::Zero()) << "not the app's camera manager";
    cameras->UpdateGameplayCameraNow();
    // The gameplay camera was never enabled in this test, so the placement also works while it is
    // inactive.
    EXPECT_EQ(gameplay->Position(), Engine::Vector3(3, 4, 5));
}

TEST_F(CameraManagerTest, OneDialogCameraIsOnAtATimeAndGoesOffWhenDisabled) {
    auto* first = Engine::GameObject::Create("FirstZoom");
    auto* second = Engine::GameObject::Create("SecondZoom");
    // Both start inactive, so that an active flag seen later can only come from the manager.
    first->SetActive(false);
    second->SetActive(false);
    cameras->EnableActiveDialogCamera(first);
    EXPECT_TRUE(first->ActiveSelf());
    cameras->EnableActiveDialogCamera(second);
    EXPECT_FALSE(first->ActiveSelf()) << "the previous one goes off";
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(cameras->ActiveDialogCamera(), second);
    cameras->DisableActiveDialogCamera();
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(cameras->ActiveDialogCamera(), nullptr);
    // Nothing to switch off twice, and a destroyed dialog camera is simply gone.
    cameras->DisableActiveDialogCamera();
    cameras->EnableActiveDialogCamera(first);
    Engine::Object::DestroyImmediate(first);
    // The manager must report null for a destroyed object instead of handing out the old pointer,
    // and the disable that follows must cope with having nothing to switch off.
    EXPECT_EQ(cameras->ActiveDialogCamera(), nullptr);
    cameras->DisableActiveDialogCamera();
    EXPECT_FALSE(GameplayOn()) << "the dialog cameras leave the stack's base alone";
}

}  // namespace

namespace {

TEST_F(CameraManagerTest, TheRigHasItsListenersAndAnNFTCameraThatDoesNotRender) {
    ASSERT_NE(cameras->NFTCamera(), nullptr);
    EXPECT_FALSE(cameras->NFTCamera()->Enabled());
    ASSERT_NE(cameras->UIAudioListener(), nullptr);
    ASSERT_NE(cameras->GameplayAudioListener(), nullptr);
    // Being a child of the gameplay camera is what makes a zero local position mean "at the
    // camera" in the listener tests.
    EXPECT_EQ(cameras->GameplayAudioListener()->GetTransform()->Parent(),
              cameras->GameplayCamera()->GetTransform());
    cameras->EnableGameplayCamera();
    EXPECT_FALSE(cameras->UIAudioListener()->Enabled()) << "the gameplay listener takes over";
    cameras->DisableGameplayCamera(true);
    EXPECT_TRUE(cameras->UIAudioListener()->Enabled());
}

TEST_F(CameraManagerTest, TheListenerFollowsItsTargetExceptUnderADialogCamera) {
    cameras->EnableGameplayCamera();
    auto* gameplay = cameras->GameplayCamera()->GetTransform();
    gameplay->SetPosition({0, 5, -5});
    // The camera is turned so that position and rotation can be told apart: the listener takes its
    // place from the avatar, (3, 0, 4), and its 30 degree yaw from the camera.
    gameplay->SetEulerAngles({20, 30, 0});
    auto* avatar = Engine::GameObject::Create("Avatar");
    avatar->GetTransform()->SetPosition({3, 0, 4});
    auto* target = avatar->AddComponent<Meta::CameraManager::AudioListenerTarget>();
    cameras->EnableAudioListenerTarget(target->GetTransform());
    Frames(1);
    auto* listener = cameras->GameplayAudioListener()->GetTransform();
    // Compared with a tolerance because the listener's parent is moved and rotated, so its world
    // position goes through floating-point transforms.
    EXPECT_LT((listener->Position() - Engine::Vector3(3, 0, 4)).Magnitude(), 1e-4f) << "at the character";
    EXPECT_NEAR(listener->EulerAngles().y, 30.0f, 1e-3f) << "turned with the view";

    auto* dialog = Engine::GameObject::Create("DialogCamera");
    cameras->EnableActiveDialogCamera(dialog);
    // The avatar moves while the dialog camera is on. The listener must ignore this now and be at
    // (8, 0, 8) one frame after the dialog camera goes off.
    avatar->GetTransform()->SetPosition({8, 0, 8});
    Frames(1);
    EXPECT_EQ(listener->LocalPosition(), Engine::Vector3(0, 0, 0)) << "back under the gameplay camera";
    cameras->DisableActiveDialogCamera();
    Frames(1);
    EXPECT_LT((listener->Position() - Engine::Vector3(8, 0, 8)).Magnitude(), 1e-4f);

    // Only the current target can be removed; a late call for some other transform must not
    // silence the present one.
    cameras->DisableAudioListenerTarget(Engine::GameObject::Create("Other")->GetTransform());
    EXPECT_EQ(cameras->AudioListenerTarget(), avatar->GetTransform()) << "not the current one";
    cameras->DisableAudioListenerTarget(avatar->GetTransform());
    EXPECT_EQ(cameras->AudioListenerTarget(), nullptr);
    // No frame runs after the target is removed, so the listener has to return to the camera
    // within the call itself.
    EXPECT_EQ(listener->LocalPosition(), Engine::Vector3(0, 0, 0));
}

TEST_F(CameraManagerTest, LayersAreAddedThenRemoved) {
    auto* camera = cameras->GameplayCamera();
    camera->SetCullingMask(0b0011);
    cameras->ChangeGameplayCameraLayers({0b0100, 0b1000}, {0b0001});
    // Worked through: 0011 with 0100 and 1000 added is 1111, and removing 0001 leaves 1110.
    EXPECT_EQ(camera->CullingMask(), 0b1110u);
    cameras->ChangeGameplayCameraLayers({0b0001}, {0b0001});
    // Adding 0001 gives 1111 and removing it gives 1110 again; with removal first the result would
    // be 1111.
    EXPECT_EQ(camera->CullingMask(), 0b1110u) << "a mask in both lists ends removed";
}

}  // namespace
