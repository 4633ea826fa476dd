// The avatar widgets' photo: captured once per size, one capture at a time across widgets, the shared flag
// cleared on every way out of a capture; and the photo screen's own capture.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/Png.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerAvatarDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Tasks/Waits.h"

namespace StatsDrawersTests {
namespace {

namespace Drawers = Gameplay::Lobby::StatsDrawers;
using Drawers::PlayerAvatarDrawer;
using Drawers::StatsDrawersLayouts;
using Gameplay::GameplayFlow::GameplayServices;

// Keeps saved photos by id; a capture takes a few frames and may be made to fail. It does not queue
// captures itself, so overlapping captures show up in maxActive.
class FakeImages final : public Meta::ImageManager::IImageManager {
public:
    // Has no co_await or co_return, so it is a plain function: an unexpected upload throws at the
    // call itself instead of storing the error in a task.
    Tasks::Task<Meta::NetworkManager::WebRequestResult> UploadImageAsync(std::vector<std::uint8_t>,
                                                                         std::string) override {
        throw std::logic_error("no upload");
    }
    bool HasImage(const std::string& hash) const override { return saved.count(hash) > 0; }
    // Only the removal of an unreadable file is logged, so removing a readable or absent id leaves
    // no trace in calls. The id leaves both sets, which lets a photo saved later under the same id
    // load normally.
    void RemoveImage(const std::string& hash) override {
        if (unreadable.count(hash)) calls.push_back("remove " + hash);
        saved.erase(hash);
        unreadable.erase(hash);
    }
    // Logs the texture's width, so a test can tell which size was stored under which id. It does
    // not touch unreadable: saving over a broken file without removing it first would still fail
    // to load.
    void SaveImage(const std::string& hash, const Engine::Texture2D& texture) override {
        calls.push_back("save " + hash + " " + std::to_string(texture.Width()));
        saved.insert(hash);
    }
    // A coroutine, so the hash is taken by value and lives in its frame. An id may be in both
    // sets, and unreadable is checked first, so such a photo throws; an id in neither set gives a
    // null sprite. The sprite carries the hash as its name, which Shows() compares.
    Tasks::Task<std::shared_ptr<Engine::Sprite>> RequestImageAsync(std::string hash) override {
        calls.push_back("load " + hash);
        if (unreadable.count(hash)) throw Engine::PngDecodeException("PNG decode failed: image too large");
        if (!saved.count(hash)) co_return nullptr;
        co_return std::make_shared<Engine::Sprite>(hash, Engine::Rect{}, Engine::Vector2{});
    }
    void RequestImage(std::string, ImageCallback, Tasks::CancellationToken) override {
        throw std::logic_error("no queued load");
    }
    // Produces the texture but saves nothing; the save entry in calls comes from whoever asked for
    // the photo.
    Tasks::Task<std::shared_ptr<Engine::Texture2D>> CapturePhoto(
        std::string screen, int size, bool useAlpha,
        std::shared_ptr<Gameplay::Player::ICustomizationInfo>) override {
        calls.push_back("capture " + screen + " " + std::to_string(size) + (useAlpha ? " alpha" : ""));
        ++active;
        maxActive = std::max(maxActive, active);
        // Staying suspended over three frames gives a second widget time to start an overlapping
        // capture, and a test time to destroy the widget midway.
        for (int i = 0; i < 3; ++i) co_await Tasks::NextFrame();
        // Lowered before the failure check, so a failed capture does not stay counted and inflate
        // maxActive for the next one.
        --active;
        // Counts down per finished capture: with failures = 1 the first one throws and the second
        // succeeds.
        if (failures > 0) {
            --failures;
            throw std::runtime_error("camera failed");
        }
        co_return std::make_shared<Engine::Texture2D>(size, size);
    }
    void RemovePlayerAvatar(bool) override { saved.clear(); }
    void Dispose() override {}

    // One shared log in call order, so a single comparison checks both what was called and in
    // which sequence.
    std::vector<std::string> calls;
    std::set<std::string> saved;
    // Stored files that fail to load (they stay until removed).
    std::set<std::string> unreadable;
    int active = 0;
    int maxActive = 0;
    int failures = 0;
};

// Runs the widgets against a real App whose image manager is the fake above, with a character
// already created, so a new widget wants its photo at once.
class PlayerAvatarDrawerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rows = std::make_unique<CoreTests::AppServiceRows>(CoreTests::MakeEventLog());
        // The factory hands out the fixture's own instance, so tests read the calls the app made.
        // It has to be registered before the App component starts up; the ASSERT_EQ below stops
        // the test if the app got another manager.
        Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager, FakeImages>(
            [images = images] { return images; });
        Core::App::SetMessageBus(bus);
        auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        app->SetAutorun(false);
        Frames(3);
        ASSERT_EQ(Core::App::ImageManager(), images);
        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        player->SetCharacterCreated(true);
        services.Register<Gameplay::Player::PlayerInfo>(player);
        services.Register<Gameplay::Customization::CustomizationController>(
            std::make_shared<Gameplay::Customization::CustomizationController>());
        root = Engine::GameObject::Create<Engine::RectTransform>("Root")->GetTransform();
    }
    // Undoes SetUp in reverse: gameplay services first, then the service rows, and the engine
    // last.
    void TearDown() override {
        GameplayServices::Deinitialize();
        rows.reset();
        EngineFixture::TearDown();
    }

    // True only when the photo object is active, the default one is hidden and the sprite has the
    // given name. The null check comes before Name() because a widget may have no sprite yet.
    static bool Shows(PlayerAvatarDrawer* avatar, const char* spriteName) {
        const auto& sprite = avatar->playerPhoto->GetSprite();
        return avatar->playerPhoto->GetGameObject()->ActiveSelf() && !avatar->defaultPhoto->ActiveSelf() &&
               sprite && sprite->Name() == spriteName;
    }

    std::unique_ptr<CoreTests::AppServiceRows> rows;
    std::shared_ptr<FakeImages> images = std::make_shared<FakeImages>();
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    // Shared with the registered service, so a test can change the character state after SetUp.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    Engine::Transform* root = nullptr;
};

TEST_F(PlayerAvatarDrawerTest, TwoWidgetsOfOneSizeCaptureOnePhotoAndTheSecondLoadsTheSavedOne) {
    auto* first = StatsDrawersLayouts::PlayerAvatar(root, "First", false);
    auto* second = StatsDrawersLayouts::PlayerAvatar(root, "Second", false);
    // Checked before any frame has run: creating the widgets is enough to raise the flag.
    EXPECT_TRUE(PlayerAvatarDrawer::IsPhotoInProgress());
    Frames(20);
    // Two loads for one capture: the widget that took the photo also shows it by loading the saved
    // file, and the second widget finds that file and skips its own capture.
    EXPECT_EQ(images->calls,
              (std::vector<std::string>{"capture PortraitPhotoScreen 176 alpha", "save avatar_small 176",
                                        "load avatar_small", "load avatar_small"}));
    EXPECT_EQ(images->maxActive, 1);
    EXPECT_FALSE(PlayerAvatarDrawer::IsPhotoInProgress());
    EXPECT_TRUE(Shows(first, "avatar_small"));
    EXPECT_TRUE(Shows(second, "avatar_small"));
}

TEST_F(PlayerAvatarDrawerTest, ABigAndASmallWidgetCaptureOneAfterTheOther) {
    StatsDrawersLayouts::PlayerAvatar(root, "Big", true);
    StatsDrawersLayouts::PlayerAvatar(root, "Small", false);
    Frames(30);
    // Each size has its own id, so the saved 400 photo does not serve the small widget. The second
    // capture starts only after the big photo has been captured, saved and loaded.
    EXPECT_EQ(images->calls,
              (std::vector<std::string>{"capture PortraitPhotoScreen 400 alpha", "save avatar_big 400",
                                        "load avatar_big", "capture PortraitPhotoScreen 176 alpha",
                                        "save avatar_small 176", "load avatar_small"}));
    EXPECT_EQ(images->maxActive, 1) << "never two captures at once";
}

TEST_F(PlayerAvatarDrawerTest, AFailedCaptureClearsTheFlagSoTheWaitingWidgetCapturesNext) {
    images->failures = 1;
    auto* failing = StatsDrawersLayouts::PlayerAvatar(root, "Failing", false);
    auto* waiting = StatsDrawersLayouts::PlayerAvatar(root, "Waiting", false);
    Frames(30);
    EXPECT_FALSE(PlayerAvatarDrawer::IsPhotoInProgress());
    EXPECT_TRUE(log->Contains("camera failed"));
    // The failed capture leaves neither a save nor a load. With nothing stored, the waiting widget
    // has to capture for itself, hence two captures but one save.
    EXPECT_EQ(images->calls, (std::vector<std::string>{"capture PortraitPhotoScreen 176 alpha",
                                                       "capture PortraitPhotoScreen 176 alpha",
                                                       "save avatar_small 176", "load avatar_small"}));
    EXPECT_TRUE(Shows(waiting, "avatar_small"));
    EXPECT_EQ(failing->playerPhoto->GetSprite(), nullptr) << "the failed update keeps its image";

    // A refreshed avatar updates the enabled widgets again.
    images->RemovePlayerAvatar(false);
    // Emptied so that front() below is the first call caused by the refresh. The saved photo was
    // dropped as well, otherwise a plain load would be enough.
    images->calls.clear();
    bus->SendMessage(Meta::Messages::AvatarRefreshedMessage{});
    Frames(30);
    EXPECT_EQ(images->calls.front(), "capture PortraitPhotoScreen 176 alpha");
    EXPECT_TRUE(Shows(failing, "avatar_small"));
}

// A stored photo that cannot be read, from an earlier run: one warning, the file goes and the photo is taken
// again; no failure is left to a task nobody awaits.
TEST_F(PlayerAvatarDrawerTest, AStoredPhotoThatCannotBeReadIsRemovedAndTakenAgain) {
    // Put in both sets: HasImage reports the photo as present while loading it throws.
    images->saved.insert("avatar_small");
    images->unreadable.insert("avatar_small");
    auto* avatar = StatsDrawersLayouts::PlayerAvatar(root, "Avatar", false);
    Frames(30);
    EXPECT_EQ(images->calls, (std::vector<std::string>{"load avatar_small", "remove avatar_small",
                                                       "capture PortraitPhotoScreen 176 alpha",
                                                       "save avatar_small 176", "load avatar_small"}));
    EXPECT_TRUE(Shows(avatar, "avatar_small"));
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log->Contains("PlayerAvatarDrawer the stored photo avatar_small cannot be read"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_FALSE(log->Contains("Unobserved task exception"));
}

TEST_F(PlayerAvatarDrawerTest, BeforeTheCharacterExistsTheDefaultPhotoShowsAndNothingIsCaptured) {
    player->SetCharacterCreated(false);
    auto* avatar = StatsDrawersLayouts::PlayerAvatar(root, "Avatar", true);
    Frames(10);
    EXPECT_TRUE(avatar->defaultPhoto->ActiveSelf());
    EXPECT_FALSE(avatar->playerPhoto->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(images->calls.empty());

    // Disabled widgets ignore the refresh.
    player->SetCharacterCreated(true);
    // The character exists by now, so only the inactive object can hold back a capture.
    avatar->GetGameObject()->SetActive(false);
    bus->SendMessage(Meta::Messages::AvatarRefreshedMessage{});
    Frames(10);
    EXPECT_TRUE(images->calls.empty());
}

TEST_F(PlayerAvatarDrawerTest, ADestroyedWidgetDiscardsItsCaptureAndFreesTheFlag) {
    auto* avatar = StatsDrawersLayouts::PlayerAvatar(root, "Avatar", false);
    // One frame into a three-frame capture, so the widget is destroyed while its photo is still
    // pending. The fake runs on to the end regardless, and the result must then be dropped.
    Frames(1);
    Engine::Object::Destroy(avatar->GetGameObject());
    Frames(20);
    EXPECT_FALSE(PlayerAvatarDrawer::IsPhotoInProgress());
    EXPECT_EQ(images->calls, std::vector<std::string>{"capture PortraitPhotoScreen 176 alpha"})
        << "nothing saved";
}

// ---- the photo screen ----

// The app with its camera stack: the photo is taken through its NFT camera.
class NftPhotoScreenTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* appObject = Engine::GameObject::Create("TheApp");
        auto* cameras = Meta::CameraManager::CameraManager::Build(appObject->GetTransform());
        auto* app = appObject->AddComponent<Core::App>();
        app->SetAutorun(false);
        Frames(1);
        app->SetCameraManager(cameras);
    }
};

TEST_F(NftPhotoScreenTest, APhotoIsABlankSquareOfTheAskedSizeAfterTwoFrames) {
    auto* screen = Engine::GameObject::Create<Engine::RectTransform>("PortraitPhotoScreen")
                       ->AddComponent<Gameplay::Wallet::NftPhotoScreen>();
    struct Case {
        int size;
        bool alpha;
        std::uint8_t expectedAlpha;
    };
    // With alpha the blank background has alpha 0, without it 255. Both cases use the same screen,
    // so the second also shows that it can be reused after hiding.
    for (const Case& c : {Case{176, true, 0}, Case{1800, false, 255}}) {
        SCOPED_TRACE(c.size);
        auto photo = screen->CapturePhoto(c.size, c.alpha, nullptr);
        EXPECT_FALSE(photo.IsCompleted()) << "taken at the end of a frame";
        EXPECT_TRUE(screen->IsVisible());
        Frames(2);
        // Stops the test here if the photo is late, so Result() is read only from a completed
        // task.
        ASSERT_TRUE(photo.IsCompleted());
        auto texture = photo.Result();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.size);
        EXPECT_EQ(texture->Height(), c.size);
        EXPECT_EQ(texture->GetPixel(c.size - 1, 0).a, c.expectedAlpha);
        EXPECT_FALSE(screen->IsVisible());
    }
    // A size of 0 does not throw at the call; the error is stored in the task and comes out of
    // Result(). The screen must be hidden on this path too.
    auto bad = screen->CapturePhoto(0, true, nullptr);
    Frames(2);
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_THROW(bad.Result(), std::invalid_argument);
    EXPECT_FALSE(screen->IsVisible());
}

}  // namespace
}  // namespace StatsDrawersTests
