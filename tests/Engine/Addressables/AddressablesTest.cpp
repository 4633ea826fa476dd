/*
 * Exercises loading, instancing, downloading and scene handling through a catalogue that is
 * written to a temporary directory. A key, either guid or address, leads to an entry, the entry to
 * its bundle, and then to a registered prefab factory or scene. The asset system is static, so
 * each test resets it, registers its factories and initialises it again. Local prefabs are ready
 * when the call returns, whereas remote bundles and scenes need frames to be stepped. Sizes,
 * download length and failures are set on the remote double.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Support/RemoteBundleDouble.h"
#include "Support/TempDir.h"

namespace {

using Engine::Addressables::AddressableAssets;
using Engine::Addressables::AsyncOperationStatus;

// Prefab entries name a factory and the scene entry names a scene; these names must match the
// registrations in SetUp. The bundle field must match a name in the bundle list. Only the first
// bundle lacks the remote flag, so its entries load without a download.
const std::string kCatalog = R"({
  "remoteLoadPath": "RemoteUrl/bundles",
  "bundles": [ {"name": "local"}, {"name": "heroes", "remote": true}, {"name": "maps", "remote": true} ],
  "entries": [
    {"guid": "11111111111111111111111111111111", "address": "Assets/Hero.prefab", "type": "GameObject",
     "factory": "Hero", "bundle": "heroes"},
    {"guid": "22222222222222222222222222222222", "address": "Assets/Icon.png", "type": "Sprite", "bundle": "local"},
    {"guid": "33333333333333333333333333333333", "address": "Assets/Crate.prefab", "type": "GameObject",
     "factory": "Crate", "bundle": "local"},
    {"guid": "44444444444444444444444444444444", "address": "Assets/Lair.unity", "type": "Scene",
     "scene": "Lair", "bundle": "maps"},
    {"guid": "55555555555555555555555555555555", "address": "Assets/Heroes", "type": "GameObject",
     "factory": "Hero", "bundle": "maps"}
  ]
})";

class AddressablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        // The root must point to the temporary directory, and the catalogue must be there, before
        // InitializeAsync reads it.
        Engine::AssetData::SetRoot(dir.Path());
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        // Reset comes ahead of the registrations, because factories have to be registered again
        // after it.
        AddressableAssets::Reset();
        // The child gives the prefab some depth, so a test can see that an instance is a whole
        // tree and not just its root.
        AddressableAssets::RegisterPrefab("Crate", [](Engine::Transform* parent) {
            auto* crate = Engine::GameObject::Create("Crate", parent);
            Engine::GameObject::Create("Lid", crate->GetTransform());
            return crate;
        });
        AddressableAssets::RegisterPrefab(
            "Hero", [](Engine::Transform* parent) { return Engine::GameObject::Create("Hero", parent); });
        Engine::SceneManager::RegisterScene("Lair",
                                            [](Engine::Scene&) { Engine::GameObject::Create("Altar"); });
        AddressableAssets::SetRemoteLocation(remote);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // catalogue that was not read.
        ASSERT_EQ(AddressableAssets::InitializeAsync().Status(), AsyncOperationStatus::Succeeded);
    }
    void TearDown() override {
        // Runs while the runtime that holds the game objects still exists. The lines after it undo
        // the other global settings, the asset root and the log sink, for the tests that follow.
        AddressableAssets::Reset();
        runtime.reset();
        Engine::AssetData::SetRoot({});
        Engine::Debug::SetDefaultSinkEnabled(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(0.02f);
    }

    TestSupport::TempDir dir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<TestSupport::RemoteBundleDouble> remote =
        std::make_shared<TestSupport::RemoteBundleDouble>();
};

// For the first four texts the expected field is a path into the JSON with indexes from zero. The
// last text is cut off and cannot be parsed, so there is no field to name and the file name is
// expected instead.
TEST_F(AddressablesTest, MalformedCatalogueFailsNamingFileAndField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"bundles": [], "entries": [{"address": "a", "type": "Sprite"}]})", "entries[0].guid"},
        {R"({"bundles": [], "entries": [{"guid": "g", "address": "a", "type": "Sprite", "bundle": "x"}]})",
         "entries[0].bundle"},
        {R"({"bundles": [], "entries": [{"guid": "g", "address": "a", "type": "Scene"}]})",
         "entries[0].scene"},
        {R"({"entries": []})", "bundles"},
        {R"({"bundles": [ )", "catalog.json"},
    };
    for (const Case& c : cases) {
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", c.text);
        // SetUp has already initialised successfully; this call reads the file again and must
        // report its failure, not the earlier success.
        auto init = AddressableAssets::InitializeAsync();
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Failed) << c.text;
        EXPECT_NE(init.Error().find("catalog.json"), std::string::npos) << init.Error();
        EXPECT_NE(init.Error().find(c.field), std::string::npos) << init.Error();
    }
}

TEST_F(AddressablesTest, LocalPrefabLoadsOnceAndInstancesAreNewTrackedTrees) {
    auto first = AddressableAssets::LoadAssetAsync("Assets/Crate.prefab");
    // This is the guid of the address loaded just above. Both keys have to give the very same
    // prefab object, which stays inactive in the hierarchy.
    auto second = AddressableAssets::LoadAssetAsync("33333333333333333333333333333333");
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result().gameObject, second.Result().gameObject);
    EXPECT_FALSE(first.Result().gameObject->ActiveInHierarchy());

    auto* parent = Engine::GameObject::Create("Parent");
    auto made = AddressableAssets::InstantiateAsync("Assets/Crate.prefab", parent->GetTransform(), false);
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded);
    Engine::GameObject* crate = made.Result();
    EXPECT_NE(crate, first.Result().gameObject);
    EXPECT_EQ(crate->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(crate->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(AddressableAssets::TrackedInstanceCount(), 1u);

    // The parent was made directly and not by InstantiateAsync, so it is not tracked and the
    // release is refused. The second release of the crate is refused too, since the first ended
    // its tracking.
    EXPECT_FALSE(AddressableAssets::ReleaseInstance(parent));
    EXPECT_TRUE(AddressableAssets::ReleaseInstance(crate));
    EXPECT_FALSE(AddressableAssets::ReleaseInstance(crate));
    // A released instance leaves its parent only after a frame, so the child count is checked
    // after this step.
    Frames(1);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(AddressableAssets::TrackedInstanceCount(), 0u);
}

TEST_F(AddressablesTest, EachLoadTakesACountOnItsAssetWhetherByGuidOrAddress) {
    EXPECT_EQ(AddressableAssets::LoadCount("Assets/Crate.prefab"), 0);
    // The returned handle is dropped at once, yet the count remains: letting go of a handle does
    // not release the load. One load by address and one by guid add up to 2 on the same asset.
    AddressableAssets::LoadAssetAsync("Assets/Crate.prefab");
    AddressableAssets::LoadAssetAsync("33333333333333333333333333333333");
    EXPECT_EQ(AddressableAssets::LoadCount("33333333333333333333333333333333"), 2);
    EXPECT_EQ(AddressableAssets::LoadCount("Assets/Icon.png"), 0);
    // An unknown key counts as zero loads and is not an error.
    EXPECT_EQ(AddressableAssets::LoadCount("nope"), 0);
}

TEST_F(AddressablesTest, WithoutAnInitialisationTheFirstLookupReadsTheCatalogue) {
    AddressableAssets::Reset();
    AddressableAssets::RegisterPrefab(
        "Crate", [](Engine::Transform* parent) { return Engine::GameObject::Create("Crate", parent); });
    // Nothing has called InitializeAsync since the reset, so this load has to read the catalogue
    // itself.
    auto loaded = AddressableAssets::LoadAssetAsync("Assets/Crate.prefab");
    ASSERT_EQ(loaded.Status(), AsyncOperationStatus::Succeeded) << loaded.Error();
    EXPECT_TRUE(AddressableAssets::IsInitialized());

    // A catalogue that does not read makes every key unknown, and the failure says why.
    AddressableAssets::Reset();
    TestSupport::WriteFile(dir.String(), "addressables/catalog.json", "{");
    // The key is valid in the real catalogue, so the message has to blame the unreadable file as
    // well as name it; reporting an unknown key alone would hide the cause.
    auto failed = AddressableAssets::LoadAssetAsync("Assets/Crate.prefab");
    ASSERT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(failed.Error().find("the catalogue did not load"), std::string::npos) << failed.Error();
    EXPECT_NE(failed.Error().find("catalog.json"), std::string::npos) << failed.Error();
    EXPECT_FALSE(AddressableAssets::Contains("Assets/Crate.prefab"));
    // An explicit initialisation reads it again.
    TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
    ASSERT_EQ(AddressableAssets::InitializeAsync().Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(AddressableAssets::Contains("Assets/Crate.prefab"));
}

TEST_F(AddressablesTest, UnknownKeysAndWrongKindsFail) {
    EXPECT_EQ(AddressableAssets::LoadAssetAsync("nope").Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(AddressableAssets::LoadAssetAsync("nope").Error().find("nope"), std::string::npos);
    // The key exists, but a sprite cannot be instantiated; in the same way, the prefab below
    // cannot be loaded as a scene. All of these failures are known at once, without stepping a
    // frame.
    EXPECT_EQ(AddressableAssets::InstantiateAsync("Assets/Icon.png", nullptr, false).Status(),
              AsyncOperationStatus::Failed);
    EXPECT_EQ(
        AddressableAssets::LoadSceneAsync("Assets/Crate.prefab", Engine::LoadSceneMode::Additive, true, 100)
            .Status(),
        AsyncOperationStatus::Failed);
    EXPECT_EQ(AddressableAssets::GetDownloadSizeAsync("nope").Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, RemoteBundleUrlsGoThroughTheTransform) {
    // By default the address is the catalogue's load path, the bundle name and the ".bundle"
    // suffix.
    EXPECT_EQ(AddressableAssets::BundleUrl("heroes"), "RemoteUrl/bundles/heroes.bundle");
    // The function's result replaces the whole address. Neither the load path nor the suffix is
    // added afterwards, and the primary key of a bundle is its name, here "heroes".
    AddressableAssets::SetInternalIdTransformFunc([](const Engine::Addressables::ResourceLocation& location) {
        return "https://cdn.example/" + location.PrimaryKey;
    });
    EXPECT_EQ(AddressableAssets::BundleUrl("heroes"), "https://cdn.example/heroes");
}

TEST_F(AddressablesTest, DownloadSizeCountsOnlyUncachedRemoteBundles) {
    // Sizes are looked up by the full bundle address, not by the bundle name. The value is 3 *
    // 1024 * 1024 = 3145728.
    remote->sizes["RemoteUrl/bundles/heroes.bundle"] = 3 * 1024 * 1024;
    // Spreading the transfer over four frames leaves room for several readings of an unfinished
    // download.
    remote->downloadFrames = 4;
    auto size = AddressableAssets::GetDownloadSizeAsync("Assets/Hero.prefab");
    Frames(1);
    ASSERT_EQ(size.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(size.Result(), 3 * 1024 * 1024);
    // The crate is in a local bundle, so its size is 0 and known without a frame.
    EXPECT_EQ(AddressableAssets::GetDownloadSizeAsync("Assets/Crate.prefab").Result(), 0);

    auto download = AddressableAssets::DownloadDependenciesAsync("Assets/Hero.prefab");
    std::vector<float> seen;
    // The limit of 10 makes a download that never ends fail the test and not hang it. Readings are
    // taken only while the download is unfinished, so the last one must still be below 1, and at
    // least two are needed to compare.
    for (int i = 0; i < 10 && !download.IsDone(); ++i) {
        Frames(1);
        if (!download.IsDone()) seen.push_back(download.PercentComplete());
    }
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_GT(seen.back(), seen.front()) << "the fraction complete follows the transfer";
    EXPECT_LT(seen.back(), 1.0f);
    EXPECT_TRUE(AddressableAssets::IsBundleCached("heroes"));
    // The bundle is now cached, so the result is 0 and no frame is needed. The size queries made
    // no download requests, which leaves one in total.
    auto again = AddressableAssets::GetDownloadSizeAsync("Assets/Hero.prefab");
    ASSERT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(again.Result(), 0);
    EXPECT_EQ(remote->downloadRequests.size(), 1u);
}

TEST_F(AddressablesTest, SizeQueryOfAnUnknownRemoteBundleFails) {
    // No size has been set for this bundle's address, so the query fails and does not pass the
    // unknown size off as 0.
    auto size = AddressableAssets::GetDownloadSizeAsync("Assets/Hero.prefab");
    Frames(1);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, LoadFromAnUncachedRemoteBundleDownloadsFirstAndFailsWithTheDownload) {
    // One download is set to fail after two frames. The load is not done when the call returns,
    // unlike a local one, and the four frames stepped below cover the transfer.
    remote->failDownloads = 1;
    remote->downloadFrames = 2;
    auto failed = AddressableAssets::LoadAssetAsync("Assets/Hero.prefab");
    EXPECT_FALSE(failed.IsDone());
    Frames(4);
    ASSERT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(failed.Error().find("heroes"), std::string::npos) << failed.Error();

    // The earlier failure is not remembered: a new load of the same key downloads again and
    // succeeds.
    auto loaded = AddressableAssets::LoadAssetAsync("Assets/Hero.prefab");
    Frames(4);
    ASSERT_EQ(loaded.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(loaded.Result().gameObject->Name(), "Hero");
}

TEST_F(AddressablesTest, ScenesLoadAdditivelyAndUnload) {
    auto load =
        AddressableAssets::LoadSceneAsync("Assets/Lair.unity", Engine::LoadSceneMode::Additive, true, 100);
    // The scene's bundle is remote and not yet cached, so the load has a download ahead of it and
    // cannot be ready at once.
    Frames(3);
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(load.Result().sceneName, "Lair");
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Lair"), nullptr);
    // The scene was loaded additively, yet it is the active one afterwards. Comparing addresses
    // shows that the result refers to the live scene and not to a copy.
    EXPECT_EQ(&Engine::SceneManager::GetActiveScene(), load.Result().scene);

    // Unloading takes the result of the load, not the key. It too needs frames before the scene
    // can no longer be found by name.
    auto unload = AddressableAssets::UnloadSceneAsync(load.Result());
    Frames(2);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Lair"), nullptr);
}

}  // namespace
