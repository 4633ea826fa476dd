/*
 * Exercises AssetsManager on top of the shared fixture: how it indexes module configs, loads by id
 * or reference, makes and destroys instances, loads scenes and initialises. A typical test builds
 * a manager, starts a call, passes frames so that pending work can advance, then compares results,
 * log lines and load counts. Failures are compared as text, so the wording of the messages is part
 * of what is fixed here. The remote double decides which downloads fail, hang or take several
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Tasks/Task.h"

namespace CoreTests {
namespace {

using Core::Data::AssetsManager::AssetReference;
using Core::Data::AssetsManager::AssetsManager;
using Engine::Addressables::AddressableAssets;

// Turns a thrown std::exception into its text, so that tests can compare messages with plain
// equality. A call that does not throw gives "(no error)", which then shows up in the failure
// output; an exception of another kind passes through and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

// Does the same for a task: Result() rethrows the error the task ended with. It passes no frames
// itself, so a task that needs time must have been given its frames by the caller.
template <class T>
std::string ErrorOfTask(T& task) {
    try {
        task.Result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

class AssetsManagerTest : public AssetsFixture {};

TEST_F(AssetsManagerTest, IndexingLogsNullEntriesAndRejectsDuplicateIdsWithinAMap) {
    auto module = StandardModule();
    module->SetAssetsReferences(
        GameObjectTable(std::vector<std::shared_ptr<Entry>>{nullptr, MakeEntry("a", kPlainGuid)}));
    module->SetUIElementReferences(
        GameObjectTable(std::vector<std::shared_ptr<Entry>>{nullptr, MakeEntry("a", kPopupGuid)}));
    module->SetSpriteReferencesById(Core::Data::GlobalConfig::ModuleConfig::SpriteTable(
        std::vector<std::shared_ptr<SpriteEntry>>{nullptr}));
    // A config without any table differs from one whose tables hold null entries: it adds no line
    // to the log expected below.
    auto noTables = std::make_shared<Core::Data::GlobalConfig::ModuleConfig>();
    global->SetModuleConfigs({nullptr, module, noTables});
    AssetsManager manager;
    // The order of the lines is the order of indexing: config by config, and within one the
    // assets, then the sprites, then the UI elements. Each null is logged and skipped, so
    // construction still succeeds.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{
                  "moduleConfig == null", "referenceById is null in AssetsReferences TestModuleConfig",
                  "spriteReferenceById is null in SpriteReferencesById TestModuleConfig",
                  "referenceById is null in UIElementReferences TestModuleConfig"}));
    // "a" is both an asset and a screen: the asset wins.
    EXPECT_EQ(manager.GetAsset<Engine::GameObject>("a")->Name(), "Plain");

    // Now "a" comes twice for the same map, as an asset of both modules, and the constructor
    // throws. The clash between asset and screen above was allowed because those ids are kept
    // apart.
    auto other = std::make_shared<Core::Data::GlobalConfig::ModuleConfig>();
    other->SetAssetsReferences(
        GameObjectTable(std::vector<std::shared_ptr<Entry>>{MakeEntry("a", kPopupGuid)}));
    global->SetModuleConfigs({module, other});
    EXPECT_NE(ErrorOf([] { AssetsManager duplicate; }).find("Key: a"), std::string::npos);
}

TEST_F(AssetsManagerTest, UnknownIdsFailWithTheNotFoundMessage) {
    auto manager = StandardManager();
    const std::string expected = "Asset with id 'nope' doesn't found";
    EXPECT_EQ(ErrorOf([&] { manager->GetAsset<Engine::GameObject>("nope"); }), expected);
    EXPECT_EQ(ErrorOf([&] { manager->GetSprite("nope"); }), expected);
    // The async call stands outside ErrorOf, so an unknown id must not throw here; the error has
    // to travel in the task, and it is there without a frame having passed.
    auto task = manager->GetAssetAsync<Engine::GameObject>("nope");
    EXPECT_EQ(ErrorOfTask(task), expected);
    // Sprites are looked up only among sprites, assets never among them.
    EXPECT_EQ(ErrorOf([&] { manager->GetSprite("popup"); }), "Asset with id 'popup' doesn't found");
    EXPECT_EQ(ErrorOf([&] { manager->GetAsset<Engine::GameObject>("icon"); }),
              "Asset with id 'icon' doesn't found");
    EXPECT_EQ(manager->GetSprite("icon")->Name(), "Assets/Icon.png");
}

TEST_F(AssetsManagerTest, TypedLoadsGiveTheAssetOrAnErrorNamingIdAndType) {
    auto manager = StandardManager();
    // The cases share one manager and run in order, so they must not be rearranged. The second and
    // third make the same call: the second fails on a fresh load but leaves "popup" held by its
    // reference, which is why the third gets a different message.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"component missing", [&] { manager->GetAsset<MarkerView>("plain"); },
         "GameObject with id 'plain' exists, but component 'MarkerView' is missing"},
        {"fresh load of another type", [&] { manager->GetAsset<TestSettings>("popup"); },
         "Can't load TestSettings for id 'popup': the load returned null"},
        {"held asset of another type", [&] { manager->GetAsset<TestSettings>("popup"); },
         "Reference with id 'popup' is not of type TestSettings"},
        {"held asset is no scene object",
         [&] {
             // This load succeeds and makes the settings object the held asset, so that the
             // component lookup on the next line meets something that is not a GameObject.
             manager->GetAsset<TestSettings>("settings");
             manager->GetAsset<MarkerView>("settings");
         },
         "Asset with id 'settings' is not a GameObject, but TestSettings"},
        {"component of a failing load", [&] { manager->GetAsset<MarkerView>("broken"); },
         "Can't load GameObject for id 'broken': the load returned null"},
        {"null reference", [&] { manager->GetAssetFromReference<Engine::GameObject>(nullptr, "x"); },
         "Asset reference for id 'x' is null"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.message) << c.name;
    // A failed typed load does not spoil the id: after all the errors above, the same manager
    // still gives both assets when asked for the right type.
    EXPECT_NE(manager->GetAsset<MarkerView>("popup"), nullptr);
    EXPECT_NE(manager->GetAsset<TestSettings>("settings"), nullptr);
}

TEST_F(AssetsManagerTest, SecondLoadOfAnIdReturnsTheHeldAssetWithoutLoadingAgain) {
    auto manager = StandardManager();
    Engine::GameObject* first = manager->GetAsset<Engine::GameObject>("popup");
    Engine::GameObject* second = manager->GetAsset<Engine::GameObject>("popup");
    EXPECT_EQ(first, second);
    EXPECT_EQ(popupBuilds, 1);
}

TEST_F(AssetsManagerTest, AsyncLoadsOfAHeldIdGiveTheHeldAssetWithoutLoadingAgain) {
    auto manager = StandardManager();
    // The synchronous load is what makes the reference hold the asset; the async calls below rely
    // on that and must leave the load count at 1.
    Engine::GameObject* held = manager->GetAsset<Engine::GameObject>("popup");
    ASSERT_EQ(AddressableAssets::LoadCount(kPopupGuid), 1);
    for (int i = 0; i < 2; ++i) {
        auto again = manager->GetAssetAsync<Engine::GameObject>("popup");
        ASSERT_TRUE(again.IsCompleted()) << "a held asset needs no wait";
        EXPECT_EQ(again.Result(), held);
    }
    auto view = manager->GetAssetAsync<MarkerView>("popup");
    ASSERT_TRUE(view.IsCompleted());
    EXPECT_EQ(view.Result(), held->GetComponent<MarkerView>());
    auto wrongType = manager->GetAssetAsync<TestSettings>("popup");
    EXPECT_EQ(ErrorOfTask(wrongType), "Reference with id 'popup' is not of type TestSettings");
    EXPECT_EQ(AddressableAssets::LoadCount(kPopupGuid), 1);
    EXPECT_EQ(popupBuilds, 1);

    // An id whose reference holds nothing is loaded by its key on each call.
    auto first = manager->GetAssetAsync<Engine::GameObject>("plain");
    // The second call starts before any frame has passed. A count of 2 shows that each call issued
    // its own load, while equal results show that both end at the same asset.
    auto second = manager->GetAssetAsync<Engine::GameObject>("plain");
    Frames(1);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(AddressableAssets::LoadCount(kPlainGuid), 2);
}

TEST_F(AssetsManagerTest, AsyncLoadsGiveTheAssetOrKeepTheLetterTForAMissingComponent) {
    auto manager = StandardManager();
    auto view = manager->GetAssetAsync<MarkerView>("popup");
    Frames(2);
    ASSERT_TRUE(view.IsCompleted());
    EXPECT_EQ(view.Result()->GetGameObject()->Name(), "Popup");
    auto missing = manager->GetAssetAsync<MarkerView>("plain");
    Frames(2);
    // The letter T is literal in this message, whereas the synchronous variant names the real
    // type, as in component 'MarkerView' is missing. Whoever unifies the two texts has to change
    // this line as well.
    EXPECT_EQ(ErrorOfTask(missing), "Asset with id 'plain' exists, but component of type 'T' is missing.");
}

TEST_F(AssetsManagerTest, AsyncLoadThatFailsEndsWithAnErrorNamingTheId) {
    auto manager = StandardManager();
    remote->failDownloads = 1;
    auto task = manager->GetAssetAsync<Engine::GameObject>("remote");
    Frames(3);
    ASSERT_TRUE(task.IsCompleted()) << "a failed load must not be waited for for ever";
    const std::string error = ErrorOfTask(task);
    // Only the part with the id is compared, since the message may carry further detail about the
    // cause.
    EXPECT_NE(error.find("Asset with id 'remote' failed to load"), std::string::npos) << error;
}

TEST_F(AssetsManagerTest, ALoadThroughAReferenceThatFailedIsTriedAgain) {
    auto manager = StandardManager();
    remote->failDownloads = 1;
    // With a download that takes a frame, a synchronous call cannot wait for the result and
    // reports a null load at once, though the download goes on. The three calls therefore see:
    // first download started, failed one started again, finished asset.
    remote->downloadFrames = 1;
    const std::string pending = "Can't load GameObject for id 'remote': the load returned null";
    EXPECT_EQ(ErrorOf([&] { manager->GetAsset<Engine::GameObject>("remote"); }), pending)
        << "still downloading";
    Frames(3);
    EXPECT_EQ(ErrorOf([&] { manager->GetAsset<Engine::GameObject>("remote"); }), pending)
        << "failed, asked again";
    Frames(3);
    Engine::GameObject* loaded = manager->GetAsset<Engine::GameObject>("remote");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Plain");
    // Two requests for three calls: the failed download and its repetition. The last call found
    // the asset ready and asked for nothing.
    EXPECT_EQ(remote->downloadRequests.size(), 2u);
}

TEST_F(AssetsManagerTest, PendingAsyncLoadIsCancelledAtDispose) {
    auto manager = StandardManager();
    // The download never ends by itself, so Dispose is the only thing that can complete the task.
    remote->neverAnswer = true;
    auto task = manager->GetAssetAsync<Engine::GameObject>("remote");
    Frames(3);
    EXPECT_FALSE(task.IsCompleted());
    manager->Dispose();
    Frames(1);
    ASSERT_TRUE(task.IsCompleted());
    // IsCompleted alone would also be true for a failed or successful task; the end has to be a
    // cancellation.
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(AssetsManagerTest, InstancesAreMadeByIdOrReferenceAndGivenBack) {
    auto manager = StandardManager();
    auto* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* popup = manager->CreateObject("popup", parent->GetTransform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform()->Parent(), parent->GetTransform());
    Engine::GameObject* placed =
        manager->CreateObject("plain", Engine::Vector3(1, 2, 3), Engine::Quaternion::Identity(), nullptr);
    EXPECT_EQ(placed->GetTransform()->Position(), Engine::Vector3(1, 2, 3));
    AssetReference reference(kPlainGuid);
    EXPECT_NE(manager->CreateObjectFromReference(&reference, parent->GetTransform(), false), nullptr);
    // The three tracked instances are the popup, the placed object and the one made from the
    // reference. The parent was created directly and is not counted.
    EXPECT_EQ(AddressableAssets::TrackedInstanceCount(), 3u);

    // Invalid keys give nothing, unknown ids and null references fail, all without a log line.
    EXPECT_EQ(manager->CreateObject("empty", nullptr), nullptr);
    AssetReference empty;
    EXPECT_EQ(manager->CreateObjectFromReference(&empty, nullptr, false), nullptr);
    EXPECT_THROW(manager->CreateObject("nope", nullptr), std::invalid_argument);
    EXPECT_THROW(manager->CreateObjectFromReference(nullptr, nullptr, false), std::invalid_argument);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // Null is accepted and changes nothing: after this line and the next the count has gone from 3
    // to 2, for the popup alone.
    manager->DestroyObject(nullptr);
    manager->DestroyObject(popup);
    EXPECT_EQ(AddressableAssets::TrackedInstanceCount(), 2u);
    // This object did not come from the manager, yet DestroyObject has to remove it too. The Ref
    // lets the test ask afterwards whether the object is gone, which is checked after a frame has
    // passed.
    Engine::Ref<Engine::GameObject> own(Engine::GameObject::Create("Own"));
    manager->DestroyObject(own.Get());
    Frames(1);
    EXPECT_TRUE(own.IsMissing());
    // The parent had two children, the popup and the instance made from the reference; only the
    // latter is left. The placed object was created without a parent.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 1u);
}

TEST_F(AssetsManagerTest, FailedInstantiationIsLoggedAndPassedOn) {
    auto manager = StandardManager();
    EXPECT_THROW(manager->CreateObject("broken", nullptr), std::runtime_error);
    ASSERT_EQ(log->Count(Engine::LogType::Error), 1u);
    // rfind with position 0 that returns 0 means the line starts with this text; whatever follows
    // the prefix is left open.
    EXPECT_EQ(log->Lines(Engine::LogType::Error)[0].rfind(
                  "InstantiateAsync broken catch exception no prefab factory 'Missing'", 0),
              0u)
        << log->Lines(Engine::LogType::Error)[0];
    // The placed variant passes the error on without a log line.
    EXPECT_THROW(manager->CreateObject("broken", Engine::Vector3(), Engine::Quaternion::Identity(), nullptr),
                 std::runtime_error);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
}

TEST_F(AssetsManagerTest, AdditiveScenesStayUntilASingleLoadUnloadsThemOldestFirst) {
    auto manager = StandardManager();
    auto crypt = manager->LoadSceneAsync(AssetReference(kSceneGuid), Engine::LoadSceneMode::Additive);
    Frames(3);
    auto tomb = manager->LoadSceneAsync(AssetReference(kSecondSceneGuid), Engine::LoadSceneMode::Additive);
    Frames(3);
    ASSERT_TRUE(crypt.IsCompleted() && tomb.IsCompleted());
    ASSERT_EQ(manager->LoadedSceneInstances().size(), 2u);
    EXPECT_EQ(manager->LoadedSceneInstances()[0].sceneName, "Crypt");
    EXPECT_TRUE(log->Contains("AssetsManager LoadSceneAsync scene: " + kSceneGuid + " mode: Additive"));

    const int cleansBefore = AddressableAssets::UnloadUnusedAssetsCount();
    // A single load first clears away what the additive loads left. The list of two scenes shrinks
    // to one, Tomb is gone, and Crypt is there because it is the scene being loaded. Unused assets
    // are unloaded exactly once, not once per scene.
    auto single = manager->LoadSceneAsync(AssetReference(kSceneGuid), Engine::LoadSceneMode::Single);
    Frames(8);
    ASSERT_TRUE(single.IsCompleted());
    // A failed task also counts as completed, so Result() is called to let an error surface and
    // fail the test.
    single.Result();
    EXPECT_EQ(AddressableAssets::UnloadUnusedAssetsCount(), cleansBefore + 1);
    ASSERT_EQ(manager->LoadedSceneInstances().size(), 1u);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Tomb"), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Crypt"), nullptr);

    auto empty = manager->LoadEmptySceneAsync();
    Frames(20);
    ASSERT_TRUE(empty.IsCompleted());
    // The empty scene becomes the active one but is not entered in the list of loaded instances.
    EXPECT_TRUE(manager->LoadedSceneInstances().empty());
    EXPECT_TRUE(log->Contains("AssetsManager LoadSceneAsync scene: Empty mode: Single"));
    EXPECT_TRUE(log->Contains("LocationManager LoadEmptySceneAsync done"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Empty");
}

TEST_F(AssetsManagerTest, InitializeSetsTheRemoteAddressAndAppliesCatalogueUpdates) {
    auto manager = StandardManager();
    // No scene is loaded in this test, so the rewrite is installed by hand; without it BundleUrl
    // would still begin with the word RemoteUrl.
    AssetsManager::SetInternalIdTransformFunc();
    remote->catalogUpdates = {"main"};
    GameShared::Static::Core::AddressablesConfig config;
    config.RemoteUrl = "https://cdn.example/v7";
    auto init = manager->Initialize(config, {});
    Frames(3);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(AssetsManager::RemoteUrl(), "https://cdn.example/v7");
    EXPECT_EQ(AddressableAssets::GetRuntimeProperty("RemoteUrl"), "https://cdn.example/v7");
    EXPECT_EQ(AddressableAssets::BundleUrl("remote"), "https://cdn.example/v7/bundles/remote.bundle");
    EXPECT_EQ(remote->updatedCatalogs, (std::vector<std::vector<std::string>>{{"main"}}));

    remote->failCatalogCheck = true;
    auto again = manager->Initialize(config, {});
    Frames(3);
    ASSERT_TRUE(again.IsCompleted());
    // Result() must not throw: a failed catalogue check is logged, and initialisation still ends
    // normally.
    again.Result();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "AssetsManager TryUpdateCatalogs catch exception: catalogue check failed"));

    // A lone opening brace is not valid JSON, so the catalogue cannot be read. This error is
    // logged under Initialize, unlike the failed check above, which TryUpdateCatalogs reports, and
    // the task still completes.
    TestSupport::WriteFile(dir.String(), "addressables/catalog.json", "{");
    auto broken = manager->Initialize(config, {});
    Frames(3);
    ASSERT_TRUE(broken.IsCompleted());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "AssetsManager Initialize catch error "));
}

}  // namespace
}  // namespace CoreTests
