/*
 * Plays a legacy-style animation and a playable director side by side on one object and checks
 * when they stop and what time the director reports. Both advance with the runtime's steps, so the
 * tests count frames instead of waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Timeline.h"

namespace {

// Frames of 0.1 s; both players stop by themselves at their clip's end.
TEST(TimelineTest, ClipsPlayForTheirLengthInGameTimeAndStopThere) {
    struct Case {
        double length;
        int framesPlaying;
    };
    // The count covers frames after which the player still runs. With 0.25 s it plays after 0.1
    // and 0.2 and has stopped at 0.3, so 2; with 1.0 s the tenth frame reaches the end, so 9. An
    // empty clip is never seen playing.
    for (const auto& c : std::vector<Case>{{0.0, 0}, {0.25, 2}, {1.0, 9}}) {
        SCOPED_TRACE(c.length);
        Engine::Runtime runtime;
        auto* object = Engine::GameObject::Create("Clip");
        auto* animation = object->AddComponent<Engine::Animation>();
        auto* director = object->AddComponent<Engine::PlayableDirector>();
        animation->clip = {"pan", c.length};
        director->playableAsset = {"intro", c.length};
        animation->Play();
        director->Play();
        int animationFrames = 0;
        int directorFrames = 0;
        // Twenty frames make 2 s, well past the longest clip, so a player that failed to stop
        // would raise the count.
        for (int i = 0; i < 20; ++i) {
            runtime.Step(0.1f);
            animationFrames += animation->IsPlaying() ? 1 : 0;
            directorFrames += director->State() == Engine::PlayableDirector::PlayState::Playing ? 1 : 0;
        }
        EXPECT_EQ(animationFrames, c.framesPlaying);
        EXPECT_EQ(directorFrames, c.framesPlaying);
        EXPECT_DOUBLE_EQ(director->Time(), c.length) << "the director rests at its end";
    }
}

TEST(TimelineTest, APausedDirectorKeepsItsTimeAndAnAnimationWithoutAClipDoesNotPlay) {
    Engine::Runtime runtime;
    auto* object = Engine::GameObject::Create("Clip");
    auto* director = object->AddComponent<Engine::PlayableDirector>();
    director->playableAsset = {"intro", 5.0};
    director->Play();
    runtime.Step(0.5f);
    director->Pause();
    // This half second passes while paused and must not be added to the 0.5 s already played.
    runtime.Step(0.5f);
    EXPECT_NEAR(director->Time(), 0.5, 1e-6);
    auto* animation = object->AddComponent<Engine::Animation>();
    animation->Play();
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
