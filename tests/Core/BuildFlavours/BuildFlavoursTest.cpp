/*
 * Checks which build numbers count as production and what the marker components do with their
 * object under them. SetBuildNumber writes into config, which the App created in SetUp shares, and
 * IsProductionFlavour is expected to follow that number and not the engine's own. The number has
 * to be set before a marker is added, because the marker decides at that moment.
 */
#include <gtest/gtest.h>

#include "Core/App.h"
#include "Core/BuildFlavours/BuildFlavourMarkers.h"
#include "Core/Data/BuildData.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace CoreTests {
namespace {

using namespace Core::BuildFlavours;

// An App whose global configuration carries the build number that SetBuildNumber gives.
class BuildFlavoursTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The App shares the config pointer, so later SetBuildNumber calls reach it without
        // handing the configuration over again.
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(config);
    }
    // Replaces the whole BuildData, so its other fields go back to their defaults with each call.
    void SetBuildNumber(int buildNumber) {
        Core::Data::BuildData data;
        data.buildNumber = buildNumber;
        config->SetBuildData(data);
    }
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> config =
        std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
};

// Counts the frames it takes part in.
class FrameCounter final : public Engine::Component {
public:
    // Static, so the count can still be read after the component and its object are gone. It
    // carries over between objects and has to be set to 0 before each use.
    inline static int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(BuildFlavoursTest, BuildDataThatNeverSetsItsNumberIsAProductionBuild) {
    Core::Data::BuildData data;
    EXPECT_EQ(data.BuildNumber(), -1);
    EXPECT_TRUE(data.IsProduction());
    EXPECT_FALSE(data.UseLocalAddressablesConfig());
    data.buildNumber = 412;
    EXPECT_FALSE(data.IsProduction());
}

TEST_F(BuildFlavoursTest, DestroyOnAwakeRemovesItsObjectBeforeItIsEverShownOrUpdated) {
    for (int buildNumber : {-1, 7}) {
        SetBuildNumber(buildNumber);
        FrameCounter::updates = 0;
        auto* object = Engine::GameObject::Create("marked");
        const Engine::Ref<Engine::GameObject> ref(object);
        object->AddComponent<FrameCounter>();
        // The object is destroyed while the component is being added, hence the null result. From
        // here on the raw pointer must not be used, only the Ref taken earlier.
        EXPECT_EQ(object->AddComponent<DestroyOnAwake>(), nullptr);
        EXPECT_FALSE(ref) << buildNumber;
        Frames(2);
        EXPECT_EQ(FrameCounter::updates, 0);
    }
}

TEST_F(BuildFlavoursTest, DestroyOnProductionRemovesItsObjectOnlyInTheProductionFlavour) {
    SetBuildNumber(-1);
    auto* production = Engine::GameObject::Create("production");
    production->AddComponent<DestroyOnProduction>();
    const Engine::Ref<Engine::GameObject> productionRef(production);

    // The production object is still alive here, yet changing the number no longer saves it: its
    // removal was settled when its marker was added under -1.
    SetBuildNumber(31);
    auto* development = Engine::GameObject::Create("development");
    development->AddComponent<DestroyOnProduction>();
    development->AddComponent<DestroyOnDevelopment>();
    const Engine::Ref<Engine::GameObject> developmentRef(development);

    EXPECT_TRUE(productionRef);  // destroyed at the end of the frame
    Frames(1);
    EXPECT_FALSE(productionRef);
    EXPECT_TRUE(developmentRef);
}

TEST_F(BuildFlavoursTest, TheFlavourComesFromTheBuildDataNotTheEngine) {
    SetBuildNumber(31);
    // The engine gets the opposite number each time, so reading the wrong source would flip the
    // result.
    Engine::Application::SetBuildNumber(-1);
    EXPECT_FALSE(IsProductionFlavour());
    SetBuildNumber(-1);
    Engine::Application::SetBuildNumber(31);
    EXPECT_TRUE(IsProductionFlavour());
    // The App now has no configuration. The 31 written next goes into config but no longer reaches
    // the App, and the answer falls back to production.
    Core::App::Instance()->SetGlobalConfig(nullptr);
    SetBuildNumber(31);
    EXPECT_TRUE(IsProductionFlavour()) << "no build data to read: production";
}

TEST_F(BuildFlavoursTest, DestroyOnDevelopmentKeepsItsObjectInProduction) {
    SetBuildNumber(-1);
    auto* object = Engine::GameObject::Create("kept");
    object->AddComponent<DestroyOnDevelopment>();
    const Engine::Ref<Engine::GameObject> ref(object);
    Frames(1);
    EXPECT_TRUE(ref);
}

}  // namespace
}  // namespace CoreTests
