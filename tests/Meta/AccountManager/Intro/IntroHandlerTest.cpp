/*
 * Tests the life of the intro screen: showing, hiding, its music, and how Instance() finds or
 * creates it. The message bus and assets manager are set through static Core::App calls, so tests
 * replace them there and observe the outcome through the log, a bus listener or a list of created
 * assets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "UI/Doubles/UITestCanvas.h"

namespace IntroTests {
namespace {

using Meta::AccountManager::IntroHandler;

// Runs the engine fixture with a real message bus, which Show needs in order to succeed.
class IntroHandlerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Core::App::SetMessageBus(bus);
    }
    // Counts whole-line matches, so a longer message containing the same text is not counted.
    int Logged(const std::string& line) const {
        int count = 0;
        for (const auto& l : log->Lines()) count += l == line ? 1 : 0;
        return count;
    }
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
};

// Runs twice, first with camera and animator left unset, then with both, since the handler must
// work either way.
TEST_F(IntroHandlerTest, ShowingAndHidingHappenOnceEachWithOrWithoutCameraAndAnimation) {
    for (bool withScene : {false, true}) {
        SCOPED_TRACE(withScene ? "camera and animation" : "headless");
        auto* object = Engine::GameObject::Create("Intro");
        // Deactivated before the component is added, so the handler starts hidden and Instance()
        // has to find it on an inactive object.
        object->SetActive(false);
        auto* intro = object->AddComponent<IntroHandler>();
        Engine::Camera* camera = nullptr;
        if (withScene) {
            camera = Engine::GameObject::Create("IntroCamera", object->GetTransform())
                         ->AddComponent<Engine::Camera>();
            // Starts disabled, so that finding it enabled later is the work of Show.
            camera->SetEnabled(false);
            intro->_cameraData = camera;
            intro->_animator = object->AddComponent<Engine::Animator>();
        }
        log->Clear();
        ASSERT_EQ(IntroHandler::Instance(), intro);

        intro->Hide();  // hidden already
        EXPECT_EQ(Logged("IntroHandler Hide"), 0);
        intro->Show();
        // The repeated call must add no second log line.
        intro->Show();
        EXPECT_EQ(Logged("IntroHandler Show"), 1);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_TRUE(intro->IsMusicPlaying());
        if (camera) {
            EXPECT_TRUE(camera->Enabled());
        }

        intro->Hide();
        intro->Hide();
        EXPECT_EQ(Logged("IntroHandler Hide"), 1);
        EXPECT_FALSE(object->ActiveSelf());
        if (camera) {
            EXPECT_FALSE(camera->Enabled());
        }
        // Shown again after a hide.
        intro->Show();
        // The log was not cleared since the first Show, so the count goes from 1 to 2.
        EXPECT_EQ(Logged("IntroHandler Show"), 2);
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << testing::PrintToString(log->Lines());

        intro->Destroy();
        // Lets a frame pass so that the destroyed handler is gone; the next pass expects
        // Instance() to return its own new object.
        Frames(1);
        EXPECT_EQ(Engine::Object::FindObjectOfType<IntroHandler>(true), nullptr);
    }
}

// What the audio manager is asked to stop.
class MusicStops final : public Core::MessageSystem::IMessageListener<Core::Media::StopMusicMessage> {
public:
    // Keeps arrival order and duplicates, so a test can compare the full history of requests.
    void OnMessage(const Core::Media::StopMusicMessage& message) override {
        channels.push_back(static_cast<int>(message.Channel()));
    }
    std::vector<int> channels;
};

TEST_F(IntroHandlerTest, TheIntrosMusicStopsEveryChannelOfTheGamesMusicWhenItPlaysAndWhenItStops) {
    auto* object = Engine::GameObject::Create("Intro");
    auto* intro = object->AddComponent<IntroHandler>();
    MusicStops stops;
    // The bus is given the address of a local object, so it must be unsubscribed before the test
    // returns.
    bus->Subscribe(&stops);
    const int general = static_cast<int>(Core::Media::MusicChanelId::General);
    intro->Show();  // after a log-out the lobby's music is still on
    EXPECT_EQ(stops.channels, std::vector<int>{general});
    EXPECT_TRUE(intro->IsMusicPlaying());
    intro->StopMusic();
    // The history grows from one entry to two: one request from Show and one from StopMusic.
    EXPECT_EQ(stops.channels, (std::vector<int>{general, general}));
    EXPECT_FALSE(intro->IsMusicPlaying());
    bus->Unsubscribe(&stops);
}

TEST_F(IntroHandlerTest, WithoutAnIntroInTheSceneTheAssetIsMadeOnceAndRemembered) {
    auto assets = std::make_shared<UITests::PrefabAssets>();
    // Stands in for the prefab: builds an object under the given parent with the handler on it.
    assets->Register("Intro", [](Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create("Intro(Clone)", parent);
        object->AddComponent<IntroHandler>();
        return object;
    });
    Core::App::SetAssetsManager(assets);
    auto* made = IntroHandler::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(IntroHandler::Instance(), made);
    // Two Instance() calls but one created entry, so the second call reused the first result.
    EXPECT_EQ(assets->created, std::vector<std::string>{"Intro"});
    // The manager is set on App and not on the test, so it is taken out again for the tests that
    // follow.
    Core::App::SetAssetsManager(nullptr);
}

TEST_F(IntroHandlerTest, AShowWithoutAMessageBusIsLoggedAndSwallowed) {
    // Removes the bus that SetUp installed. Show must catch the resulting exception itself, as one
    // that escaped would fail the test.
    Core::App::SetMessageBus(nullptr);
    auto* intro = Engine::GameObject::Create("Intro")->AddComponent<IntroHandler>();
    intro->Show();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[IntroHandler Show] catch exception "));
}

}  // namespace
}  // namespace IntroTests
