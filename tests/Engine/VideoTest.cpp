#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Video.h"

namespace {

using Clip = Engine::VideoPlayer::Clip;

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The url picks the outcome: "ok" is ready with a length of 0.5 seconds, "stuck" stays
        // unready without an error, and anything else fails with a message naming the url.
        Engine::VideoPlayer::SetClipSource([](const std::string& url) {
            if (url == "ok") return Clip{Clip::Outcome::Ready, 0.5, {}};
            if (url == "stuck") return Clip{Clip::Outcome::NeverReady, 0.0, {}};
            return Clip{Clip::Outcome::Error, 0.0, "cannot open " + url};
        });
        player = Engine::GameObject::Create("player")->AddComponent<Engine::VideoPlayer>();
        player->ErrorReceived().AddListener(Engine::Action<Engine::VideoPlayer*, std::string>(
            [this](Engine::VideoPlayer*, std::string message) { errors.push_back(message); }));
    }
    // The source is set on the class, not on the player, so it would otherwise outlast this test.
    void TearDown() override { Engine::VideoPlayer::SetClipSource(nullptr); }
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) runtime->Step(dt);
    }

    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    Engine::VideoPlayer* player = nullptr;
    std::vector<std::string> errors;
};

TEST_F(VideoTest, APreparedClipPlaysPausesAndEndsAtItsLength) {
    player->url = "ok";
    player->Prepare();
    // Preparation is not finished within the call; it takes a frame.
    EXPECT_FALSE(player->IsPrepared());
    Step(1);
    EXPECT_TRUE(player->IsPrepared());
    player->Play();
    Step(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.2, 1e-6);
    player->Pause();
    Step(2);
    EXPECT_NEAR(player->Time(), 0.2, 1e-6);
    player->Play();
    // Five steps would carry the time from 0.2 to 0.7, so the player has to stop at the clip's
    // length of 0.5.
    Step(5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.5, 1e-6);
    player->SetFrame(0);
    EXPECT_EQ(player->Time(), 0.0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoTest, AFailingClipRaisesTheErrorAndAStalledOneNeverPrepares) {
    player->url = "missing";
    player->Play();
    // Several frames pass after the failure, and the error must still be reported just once.
    Step(3);
    EXPECT_EQ(errors, std::vector<std::string>{"cannot open missing"});
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());

    auto* stalled = Engine::GameObject::Create("stalled")->AddComponent<Engine::VideoPlayer>();
    stalled->url = "stuck";
    stalled->Play();
    Step(20);
    EXPECT_FALSE(stalled->IsPrepared());
    EXPECT_FALSE(stalled->IsPlaying());
}

TEST_F(VideoTest, TemporaryRenderTexturesAreCountedUntilReleasedOnce) {
    // The count is shared by the whole process, so the test compares against its starting value
    // and not against zero.
    const int before = Engine::RenderTexture::LiveTemporaryCount();
    auto texture = Engine::RenderTexture::GetTemporary(320, 200, 24);
    EXPECT_EQ(texture->Width(), 320);
    EXPECT_EQ(texture->Depth(), 24);
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), before + 1);
    Engine::RenderTexture::ReleaseTemporary(texture);
    // The second release must leave the count alone; a further decrement would put it at before -
    // 1.
    Engine::RenderTexture::ReleaseTemporary(texture);
    EXPECT_TRUE(texture->Released());
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaryCount(), before);
}

}  // namespace
