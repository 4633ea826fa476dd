#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Storage.h"
#include "Engine/StorageInfo.h"

namespace {

TEST(StorageTest, FreeSpaceIsTheOneFigureTheStorageChecksShare) {
    Engine::Application::SetPersistentDataPath("/");
    EXPECT_GT(Engine::Storage::FreeSpaceMegabytes(), 0);
    Engine::Storage::SetFreeSpaceOverride(12);
    EXPECT_EQ(Engine::Storage::FreeSpaceMegabytes(), 12);
    EXPECT_EQ(Engine::StorageInfo::FreeMegabytes(), 12);
    Engine::StorageInfo::SetFreeMegabytesOverride(7);
    EXPECT_EQ(Engine::Storage::FreeSpaceMegabytes(), 7);
    Engine::Storage::SetFreeSpaceOverride(std::nullopt);
    Engine::Application::Reset();
}

TEST(StorageTest, SettingsOpenThroughTheInstalledOpener) {
    int opened = 0;
    Engine::Storage::OpenStorageSettings();
    Engine::Storage::SetStorageSettingsOpener([&opened] { ++opened; });
    Engine::Storage::OpenStorageSettings();
    EXPECT_EQ(opened, 1);
    Engine::Storage::SetStorageSettingsOpener(nullptr);
}

}  // namespace
