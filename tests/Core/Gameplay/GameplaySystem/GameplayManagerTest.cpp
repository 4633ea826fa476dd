#include <gtest/gtest.h>

#include <vector>

#include "Core/Gameplay/GameplaySystem/GameplayManager.h"

namespace {

using Core::Gameplay::GameplaySystem::GameplayManager;

TEST(GameplayManagerTest, PauseAndResumeRaiseTheirEventsOnlyOnARealChange) {
    GameplayManager manager;
    std::vector<bool> heard;  // the flag as each listener reads it
    auto paused = manager.OnGamePaused.Subscribe([&] { heard.push_back(manager.IsPaused()); });
    auto resumed = manager.OnGameResumed.Subscribe([&] { heard.push_back(manager.IsPaused()); });

    manager.Resume();  // not paused: nothing
    EXPECT_TRUE(heard.empty());
    manager.Pause();
    manager.Pause();
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_EQ(heard, std::vector<bool>{true});
    manager.Resume();
    manager.Resume();
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    manager.Pause();
    manager.Deinitialize();  // the flag survives the end of a location
    EXPECT_TRUE(manager.IsPaused());
}

}  // namespace
