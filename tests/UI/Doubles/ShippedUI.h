#pragma once

#include <memory>
#include <set>
#include <string>

#include "Core/App.h"
#include "Core/AppFlow/StartScene.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/Localization.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Localize.h"
#include "Services/Localization/L2Service/L2LocalizationService.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "UI/uGUIManager/UIManager.h"

namespace UITests {

// The client's own screens as its start-up makes them: the configuration of the checked-in assets folder
// (GlobalConfigLoader::LoadDefault), the start scene (App, canvas, event system), the assets manager and
// the screen manager of the start-up, the asset system on the checked-in catalogue, and the localization
// service over the checked-in sources, in English. Analytics, log, image, wallet and authentication are
// doubles. Made after the test's Runtime; undoes the process-wide state when it goes.
class ShippedUI {
public:
    explicit ShippedUI(Engine::Runtime& runtime) {
        Engine::AssetData::SetRoot({});
        Engine::Addressables::AddressableAssets::Reset();
        Engine::LocalizationManager::Reset();
        _rows = std::make_unique<CoreTests::AppServiceRows>(CoreTests::MakeEventLog());
        Meta::ServicesFactory::SetInitializeStarted<Services::Localization::ILocalizationService,
                                                    Services::Localization::L2LocalizationService>();
        config = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
        app = Core::AppFlow::BuildStartScene(config);
        app->SetAutorun(false);
        for (int i = 0; i < 3; ++i) runtime.Step(0.02f);
        Engine::LocalizationManager::SetCurrentLanguage("English");
        // As the start-up does, in its order.
        Core::App::SetMessageBus(std::make_shared<Core::MessageSystem::MessageBus>());
        Core::App::SetAssetsManager(std::make_shared<Core::Data::AssetsManager::AssetsManager>());
        Core::App::SetUIManager(std::make_shared<::UI::uGUIManager::UIManager>());
        Core::App::SetScreenOperations(std::make_shared<Core::UI::AppScreenOperations>());
        ui = Core::App::UIManager();
    }
    ~ShippedUI() {
        ui.reset();
        Core::App::SetScreenOperations(nullptr);
        Core::App::SetUIManager(nullptr);
        Core::App::SetAssetsManager(nullptr);
        Engine::Localize::SetTranslator(nullptr);
        Engine::LocalizationManager::Reset();
        Engine::Addressables::AddressableAssets::Reset();
        _rows.reset();
    }
    ShippedUI(const ShippedUI&) = delete;
    ShippedUI& operator=(const ShippedUI&) = delete;

    // The screen ids of the id tables of the module configurations.
    std::set<std::string> UiElementIds() const {
        std::set<std::string> ids;
        for (const auto& module : config->ModuleConfigs())
            if (module && module->UIElementReferences())
                for (const auto& entry : *module->UIElementReferences())
                    if (entry) ids.insert(entry->Id);
        return ids;
    }

    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> config;
    Core::App* app = nullptr;
    std::shared_ptr<::UI::uGUIManager::UIManager> ui;

private:
    std::unique_ptr<CoreTests::AppServiceRows> _rows;
};

}  // namespace UITests
