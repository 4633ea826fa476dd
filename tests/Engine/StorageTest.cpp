#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Storage.h"

namespace {

TEST(StorageTest, FreeSpaceComesFromTheDeviceUnlessOverridden) {
    Engine::Application::SetPersistentDataPath("/");
    const auto device = Engine::Storage::FreeSpaceMegabytes();
    EXPECT_GT(device, 0);
    Engine::Storage::SetFreeSpaceOverride(12);
    EXPECT_EQ(Engine::Storage::FreeSpaceMegabytes(), 12);
    Engine::Storage::SetFreeSpaceOverride(std::nullopt);
    Engine::Application::SetPersistentDataPath("/no/such/folder/anywhere");
    EXPECT_EQ(Engine::Storage::FreeSpaceMegabytes(), 0);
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
