/*
 * Brings up enough of the application to run test battles by itself, then wires together the
 * objects that run them. Init waits for the application root, creates the managers, and calls
 * ApplyStaticData before MakeStarters, which builds on the static data just installed.
 * MakeStarters hands the two starters their work as callbacks, so how views are created, popups
 * shown and camera layers changed is decided here. The starters are given raw pointers down the
 * chain, app starter to battle starter to skill source, so they must be released in that order.
 */
#include "Gameplay/TestBattle/TestBattleScene.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/View/AppBattleSceneEnvironment.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/TestBattle/BattleAppStarter.h"
#include "Gameplay/TestBattle/BattleStarter.h"
#include "Gameplay/TestBattle/TestBattleUIProvider.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Localization/ILocalizationService.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::TestBattle {

namespace {

using ::Core::App;

// The running app's battle scene, except that a look no item storage holds (the fixed player's "clan_ghoul",
// a local table's enemy) is drawn with the plain model: the test tables name looks freely.
class TestBattleSceneEnvironment final : public NewBattle::View::IBattleSceneEnvironment {
public:
    std::shared_ptr<const Battle::CharacterVisualConfig> GetCharacter(
        const std::string& visualId) const override {
        // With no item storages the running app's environment is not asked at all. When it is
        // asked, just the two exception types below count as an unknown look; any other failure
        // goes on to the caller.
        if (const auto storages = App::ItemStorages()) {
            try {
                return _app.GetCharacter(visualId);
            } catch (const std::invalid_argument&) {
            } catch (const std::out_of_range&) {
            }
        }
        return std::make_shared<Battle::CharacterVisualConfig>();
    }
    Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) override {
        return _app.CreateObject(assetId, parent);
    }
    Taggable::ITagManager* TagManager() const override { return nullptr; }
    Engine::Camera* GameplayCamera() const override { return _app.GameplayCamera(); }
    void UpdateGameplayCameraNow() override { _app.UpdateGameplayCameraNow(); }

private:
    NewBattle::View::AppBattleSceneEnvironment _app{nullptr};
};

std::shared_ptr<Battle::BattleModuleConfig> ModuleConfig() {
    auto config = App::RequireGlobalConfig()->GetConfigOfType<Battle::BattleModuleConfig>();
    if (!config) throw std::logic_error("TestBattleScene: there is no BattleModuleConfig");
    return config;
}

}  // namespace

// The constructor and destructor are defined here, not in the class, because the class holds
// unique_ptrs to types it only forward-declares, and deleting those needs the full types.
TestBattleScene::TestBattleScene() = default;

TestBattleScene::~TestBattleScene() = default;

void TestBattleScene::Start() {
    Init().Forget();
}

void TestBattleScene::OnDestroy() {
    // The starters refer to the static data and the shown battle's objects: they go first.
    _appStarter.reset();
    // Released after _appStarter, which was given a raw pointer to this object. _skillSource, to
    // which this one was given a raw pointer in turn, stays until the scene itself is destroyed.
    _battleStarter.reset();
}

Tasks::Task<void> TestBattleScene::Init() {
    // The component can be destroyed while the coroutine is suspended. self is tested after the
    // waits, and no member may be touched before that test.
    const Engine::Ref<TestBattleScene> self(this);
    // The application root makes its own services first; the network manager is made over them.
    co_await Tasks::WaitUntil([] { return App::AuthenticationManager() != nullptr; });
    if (!self) co_return;

    auto* audio = App::RequireAudioManager();
    audio->Prepare();
    App::CreateManager(App::Manager::MessageBus);
    App::CreateManager(App::Manager::AssetsManager);
    App::CreateManager(App::Manager::ObjectsPool);
    App::CreateManager(App::Manager::SettingsManager);

    co_await audio->InitializeAsync();
    co_await Tasks::NextFrame();
    // One test covers both waits above, since nothing between them uses the component. No wait
    // follows, so the rest needs no further test; a new co_await below would need its own.
    if (!self) co_return;

    App::CreateManager(App::Manager::GraphicsManager);
    App::CreateManager(App::Manager::UIManager);
    App::CreateManager(App::Manager::ScreenOperations);
    App::CreateManager(App::Manager::PreviewManager);
    // The network manager works with the account manager; neither opens a connection or logs in here.
    App::CreateManager(App::Manager::AccountManager);
    App::CreateManager(App::Manager::NetworkManager);

    App::RequireLocalizationService()->SetLanguage(
        Meta::AccountManager::AccountPrefsManager::PreferredLanguage());
    // Has to come before MakeStarters and the log line, which both dereference _statics.
    ApplyStaticData();
    Meta::AccountManager::AccountPrefsManager::SetPlayerProgressDto(
        std::make_shared<const GameShared::User::Data::PlayerProgressDto>(
            BattleAppStarter::CreateMockPlayerProgress()));
    App::RequireCameraManager()->EnableGameplayCamera();

    MakeStarters();
    Engine::Debug::Log(Engine::Format("TestBattleScene started with {0} skills and {1} enemies",
                                      _statics->GetAll<GameShared::Static::Core::SkillStatic>().size(),
                                      _statics->GetAll<GameShared::Static::Location::EnemyStatic>().size()));
    _appStarter->ShowBattleStartPopupView();
}

void TestBattleScene::ApplyStaticData() {
    const auto config = App::RequireGlobalConfig();
    if (useLocalSkillsConfig) {
        config->InitializeStatics(BattleAppStarter::ApplyLocalConfigs(localSkillsConfig, localEnemiesConfig));
    } else {
        const GameShared::Config::SharedConfigRootResult root(true, configRoot, 0);
        config->InitializeStatics(root.ParseConfig());
    }
    // Taken from the global config and not from the branch above, so the scene works on what that
    // config holds, whichever source it came from.
    _statics = config->StaticConfigs();
    if (!_statics) throw std::logic_error("TestBattleScene: no static data was installed");
}

// Builds from the bottom up: skill source, battle starter, app starter. Each is kept in a member
// because the next one gets just a raw pointer to it.
void TestBattleScene::MakeStarters() {
    const auto module = ModuleConfig();
    _skillSource = std::make_unique<NewBattle::Core::Skill::StaticsSkillSource>(*_statics);

    BattleStarter::Dependencies battles;
    battles.skillStatics = _skillSource.get();
    // Made once for the scene, not once for each battle, so the seed stands for the scene's
    // battles taken together.
    battles.random = std::make_shared<NewBattle::Core::SeededRandom>(seed);
    battles.playerTeamConfigs = module->PlayerTeamConfigs();
    battles.enemyTeamConfigs = module->EnemyTeamConfigs();
    Engine::Transform* battleTransform = GetTransform();
    battles.createBattleView = [battleTransform] {
        return App::RequireAssetsManager()->CreateObject(NewBattle::View::BattleView::AssetId,
                                                         battleTransform);
    };
    battles.destroyBattleView = [](Engine::GameObject* object) {
        // If the assets manager no longer exists the call does nothing, so a late teardown does
        // not fail on it.
        if (auto assets = App::AssetsManager()) assets->DestroyObject(object);
    };
    battles.makeUIProvider = [] { return std::make_shared<TestBattleUIProvider>(App::UIManager()); };
    battles.initializeView = [battleTransform](NewBattle::View::BattleView& view,
                                               std::shared_ptr<NewBattle::Core::IBattleProcessor> processor,
                                               std::shared_ptr<Battle::UI::IBattleUIProvider> provider) {
        auto services = NewBattle::View::BattleViewServices::FromRunningGame();
        // FromRunningGame fills in the services first and just the scene is replaced, so this
        // assignment has to stay after it. Each call makes a new environment for its view.
        services.scene = std::make_shared<TestBattleSceneEnvironment>();
        view.Initialize(NewBattle::Core::BattleType::PvE, battleTransform, std::move(processor),
                        std::move(provider), nullptr, false, std::move(services));
    };
    // The captured shared_ptr keeps the module config alive for as long as the callback is held.
    // Without a camera manager the layers stay as they are.
    battles.changeGameplayCameraLayers = [module] {
        if (auto* cameras = App::CameraManager())
            cameras->ChangeGameplayCameraLayers(module->CameraAddLayers(), module->CameraRemoveLayers());
    };
    _battleStarter = std::make_unique<BattleStarter>(std::move(battles));

    BattleAppStarter::Dependencies app;
    app.statics = _statics;
    app.battleStarter = _battleStarter.get();
    // The callback keeps its own reference to the statics and does not capture the scene. The UI
    // manager goes into the view model as well, which needs it to open the strategy editor.
    app.showStartPopup = [statics = _statics](BattleAppStarter::StartCallback onStart) {
        auto ui = App::RequireUIManager();
        ui->ViewShow<TestBattleStartPopupView, TestBattleStartPopupViewModel>(
            TestBattleStartPopupViewModel::ViewId,
            std::make_shared<TestBattleStartPopupViewModel>(statics, std::move(onStart), ui));
    };
    app.showStatisticsPopup = [](std::shared_ptr<TestBattleStatisticsPopupViewModel> model) {
        App::RequireUIManager()->ViewShow<TestBattleStatisticsPopupView, TestBattleStatisticsPopupViewModel>(
            TestBattleStatisticsPopupViewModel::ViewId, std::move(model));
    };
    _appStarter = std::make_unique<BattleAppStarter>(std::move(app));
}

}  // namespace Gameplay::TestBattle

#endif
