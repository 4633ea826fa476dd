/*
 * Checks that a registered startup hook installs the rewrite of remote bundle addresses.
 * Initialize alone leaves the address as it was, the first scene load puts the configured address
 * in, and a later load leaves a transform set in the meantime alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/SceneManager.h"
#include "Engine/StartupCallbacks.h"

namespace CoreTests {
namespace {

using Core::Data::AssetsManager::AssetsManager;
using Engine::Addressables::AddressableAssets;

using AssetsManagerStartupTest = AssetsFixture;

TEST_F(AssetsManagerStartupTest, TheEngineInstallsTheAddressRewriteOnceAfterTheFirstSceneLoad) {
    ASSERT_TRUE(Engine::StartupCallbacks::IsRegistered(AssetsManager::InternalIdTransformStartupCall));
    auto manager = StandardManager();
    GameShared::Static::Core::AddressablesConfig config;
    config.RemoteUrl = "https://cdn.example/v9";
    auto init = manager->Initialize(config, {});
    Frames(3);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(AddressableAssets::BundleUrl("remote"), "RemoteUrl/bundles/remote.bundle")
        << "no rewrite before a scene has loaded";

    Engine::SceneManager::LoadScene("Crypt");
    EXPECT_EQ(AddressableAssets::BundleUrl("remote"), "https://cdn.example/v9/bundles/remote.bundle");

    AddressableAssets::SetInternalIdTransformFunc([](const Engine::Addressables::ResourceLocation& location) {
        return "other:" + location.InternalId;
    });
    Engine::SceneManager::LoadScene("Tomb");
    Frames(1);
    EXPECT_EQ(AddressableAssets::BundleUrl("remote"), "other:RemoteUrl/bundles/remote.bundle")
        << "later loads do not install it again";
}

}  // namespace
}  // namespace CoreTests
