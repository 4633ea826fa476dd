/*
 * Prepares everything a test needs to load prefabs, assets and scenes by GUID or by id. SetUp
 * writes the catalogue, registers the factories it names, initialises the addressables, and only
 * then creates the App and runs two frames. A derived fixture calls this SetUp first and adds its
 * own entries afterwards. Module configurations reach the App's global configuration only when a
 * test asks for StandardManager.
 */
#pragma once

// A running engine with an asset catalogue in a temporary folder, prefab and asset factories, a remote
// bundle double, and an App whose global configuration holds the module configurations of the test.

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Support/RemoteBundleDouble.h"
#include "Support/TempDir.h"

namespace CoreTests {

// Records every analytics event as "event key=value ...".
class RecordingAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters = {}) override {
        std::string line = Services::Analytics::GetEventName(eventId);
        // Pairs are written in the order in which the parameters iterate, so tests comparing whole
        // lines depend on that order. An event without parameters is recorded as its bare name.
        for (const auto& [key, value] : parameters)
            line += " " + Services::Analytics::GetParameterName(key) + "=" +
                    Services::Analytics::ValueText(value);
        events.push_back(line);
    }
    std::vector<std::string> events;
};

// Has no behaviour of its own; it gives the Popup prefab a component that Plain lacks.
class MarkerView final : public Engine::Component {};

// Its name also appears as text in the catalogue entry and in the RegisterAsset call of SetUp, so
// a rename has to cover all three places.
class TestSettings final : public Engine::Addressables::Asset {};

// GUIDs of the catalogue below.
inline const std::string kPopupGuid = "11111111111111111111111111111111";
inline const std::string kPlainGuid = "22222222222222222222222222222222";
inline const std::string kIconGuid = "33333333333333333333333333333333";
inline const std::string kSettingsGuid = "44444444444444444444444444444444";
// Shares the Plain factory but belongs to the bundle marked remote, so it exercises the remote
// path with an otherwise ordinary prefab.
inline const std::string kRemoteGuid = "55555555555555555555555555555555";
inline const std::string kSceneGuid = "66666666666666666666666666666666";
// Its catalogue entry names the factory Missing, which SetUp never registers: the key is well
// formed and listed, but there is nothing to build the prefab with.
inline const std::string kBrokenGuid = "77777777777777777777777777777777";
inline const std::string kSecondSceneGuid = "88888888888888888888888888888888";

// The GUIDs are written out again because a raw literal cannot take the constants above. The
// entries array has to stay the last one in the text, since ModelAssetSlotTest inserts its own
// entry before the final closing bracket.
inline const char* kAssetsCatalog = R"({
  "remoteLoadPath": "RemoteUrl/bundles",
  "bundles": [ {"name": "local"}, {"name": "remote", "remote": true} ],
  "entries": [
    {"guid": "11111111111111111111111111111111", "address": "Assets/Popup.prefab", "type": "GameObject", "factory": "Popup", "bundle": "local"},
    {"guid": "22222222222222222222222222222222", "address": "Assets/Plain.prefab", "type": "GameObject", "factory": "Plain", "bundle": "local"},
    {"guid": "33333333333333333333333333333333", "address": "Assets/Icon.png", "type": "Sprite", "bundle": "local"},
    {"guid": "44444444444444444444444444444444", "address": "Assets/Settings.asset", "type": "TestSettings", "factory": "Settings", "bundle": "local"},
    {"guid": "55555555555555555555555555555555", "address": "Assets/Remote.prefab", "type": "GameObject", "factory": "Plain", "bundle": "remote"},
    {"guid": "66666666666666666666666666666666", "address": "Assets/Crypt.unity", "type": "Scene", "scene": "Crypt", "bundle": "local"},
    {"guid": "77777777777777777777777777777777", "address": "Assets/Broken.prefab", "type": "GameObject", "factory": "Missing", "bundle": "local"},
    {"guid": "88888888888888888888888888888888", "address": "Assets/Tomb.unity", "type": "Scene", "scene": "Tomb", "bundle": "local"}
  ]
})";

using GameObjectTable = Core::Data::GlobalConfig::ModuleConfig::ReferenceTable;
using Entry = Core::Data::AssetsManager::AssetReferenceById<Engine::GameObject>;
using SpriteEntry = Core::Data::AssetsManager::SpriteAssetReferenceById;

// Does not check the key, so an empty GUID can be passed on purpose, as StandardModule does for
// "empty".
inline std::shared_ptr<Entry> MakeEntry(std::string id, std::string guid) {
    return std::make_shared<Entry>(
        Entry{std::move(id), Core::Data::AssetsManager::AssetReference(std::move(guid))});
}

class AssetsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        remote = std::make_shared<TestSupport::RemoteBundleDouble>();
        analytics = std::make_shared<RecordingAnalytics>();
        // Points asset lookups at the temporary folder. It has to happen before InitializeAsync,
        // which needs the catalogue written below it.
        Engine::AssetData::SetRoot(dir.Path());
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kAssetsCatalog);
        // The registry is static and shared by all tests, so it is cleared before this test
        // registers its own factories.
        Engine::Addressables::AddressableAssets::Reset();
        Engine::Addressables::AddressableAssets::RegisterPrefab("Popup", [this](Engine::Transform* parent) {
            // Counts how often the prefab is built, through the captured fixture pointer. The
            // factory must therefore not run after the fixture is gone, and TearDown resets the
            // registry for that.
            ++popupBuilds;
            auto* popup = Engine::GameObject::Create("Popup", parent);
            popup->AddComponent<MarkerView>();
            return popup;
        });
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            "Plain", [](Engine::Transform* parent) { return Engine::GameObject::Create("Plain", parent); });
        Engine::Addressables::AddressableAssets::RegisterAsset(
            "Settings", [] { return std::make_shared<TestSettings>(); }, "TestSettings");
        Engine::Addressables::AddressableAssets::SetRemoteLocation(remote);
        // Comes after the catalogue file, the factories and the remote location are in place. A
        // fixture that rewrites the catalogue later has to call it again.
        Engine::Addressables::AddressableAssets::InitializeAsync();
        // Each scene creates one object with a name of its own, so a test can tell from Coffin or
        // Urn which scene was loaded.
        Engine::SceneManager::RegisterScene("Crypt",
                                            [](Engine::Scene&) { Engine::GameObject::Create("Coffin"); });
        Engine::SceneManager::RegisterScene("Tomb",
                                            [](Engine::Scene&) { Engine::GameObject::Create("Urn"); });
        global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        rows = std::make_unique<AppServiceRows>(std::make_shared<std::vector<std::string>>());
        // The lambda keeps its own copy of the shared pointer, so the App's services and the test
        // see the same recorder, and events can be read through the analytics member.
        Meta::ServicesFactory::SetCreation<Services::Analytics::IAnalyticManager>(
            [analytics = analytics](Tasks::CancellationToken)
                -> Tasks::Task<std::shared_ptr<Services::Analytics::IAnalyticManager>> {
                co_return analytics;
            });
        auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        app->SetGlobalConfig(global);
        // Set before the first frame runs, together with the configuration, so the two frames
        // below already see both.
        app->SetAutorun(false);
        Frames(2);
    }
    void TearDown() override {
        // The registry is cleared while the fixture still exists, because the Popup factory points
        // back to it. The engine goes down next, then the service rows, and the asset root is
        // reset last. The folder itself outlives all this, since members are destroyed after
        // TearDown.
        Engine::Addressables::AddressableAssets::Reset();
        EngineFixture::TearDown();
        rows.reset();
        Engine::AssetData::SetRoot({});
    }

    // One module configuration with the usual tables: "popup", "plain", "settings", "remote", "broken",
    // "empty" (an invalid key) among assets, "icon" among sprites.
    std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> StandardModule() {
        auto module = std::make_shared<Core::Data::GlobalConfig::ModuleConfig>();
        module->SetName("TestModuleConfig");
        // "settings" sits in the table for GameObjects although its catalogue type is
        // TestSettings, which gives tests an entry of the wrong type. "broken" has a valid key but
        // no factory, while "empty" already fails on its key.
        module->SetAssetsReferences(GameObjectTable(std::vector<std::shared_ptr<Entry>>{
            MakeEntry("popup", kPopupGuid), MakeEntry("plain", kPlainGuid),
            MakeEntry("settings", kSettingsGuid), MakeEntry("remote", kRemoteGuid),
            MakeEntry("broken", kBrokenGuid), MakeEntry("empty", "")}));
        module->SetSpriteReferencesById(Core::Data::GlobalConfig::ModuleConfig::SpriteTable(
            std::vector<std::shared_ptr<SpriteEntry>>{std::make_shared<SpriteEntry>(
                SpriteEntry{"icon", Core::Data::AssetsManager::AssetReferenceSprite(kIconGuid)})}));
        return module;
    }

    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> StandardManager() {
        // Replaces the whole list of module configurations, so configurations that a test set
        // earlier are lost. The manager is only returned; the caller hands it to the App, as
        // ModelAssetSlotTest does with SetAssetsManager.
        global->SetModuleConfigs({StandardModule()});
        return std::make_shared<Core::Data::AssetsManager::AssetsManager>();
    }

    TestSupport::TempDir dir;
    std::shared_ptr<TestSupport::RemoteBundleDouble> remote =
        std::make_shared<TestSupport::RemoteBundleDouble>();
    // Null until SetUp creates it. The App holds the same object, so changes made here are seen
    // there.
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> global;
    int popupBuilds = 0;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::unique_ptr<AppServiceRows> rows;
};

}  // namespace CoreTests
