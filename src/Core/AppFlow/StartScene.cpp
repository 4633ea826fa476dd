#include "Core/AppFlow/StartScene.h"

#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/BuildFlavourMarkers.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Graphics/BenchmarkFramerateTest.h"
#include "Core/Graphics/RenderingModuleConfig.h"
#include "Core/Media/AudioManager.h"
#include "Engine/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Rendering/DeviceClassifier.h"
#include "Rendering/ImpostorComponents.h"
#include "Rendering/NearCamFadeManager.h"
#include "UI/uGUIManager/UICanvasReferences.h"

namespace Core::AppFlow {

App* BuildStartScene(std::shared_ptr<Data::GlobalConfig::GlobalConfig> config) {
    auto* appObject = Engine::GameObject::Create("App");
    auto* app = appObject->AddComponent<App>();
    std::shared_ptr<const ::Rendering::RenderingModuleConfig> rendering;
    if (config)
        if (auto module = config->GetConfigOfType<Graphics::RenderingModuleConfig>())
            rendering = module->Settings();
    app->SetGlobalConfig(std::move(config));
    ::UI::uGUIManager::UICanvasReferences::BuildCanvas(appObject->GetTransform());
    // Routes the mouse and touches to the UI elements under them.
    Engine::GameObject::Create("EventSystem", appObject->GetTransform())->AddComponent<Engine::EventSystem>();
    app->SetCameraManager(Meta::CameraManager::CameraManager::Build(appObject->GetTransform()));
    app->SetAudioManager(Engine::GameObject::Create("AudioManager", appObject->GetTransform())
                             ->AddComponent<Media::AudioManager>());
    // Near-camera fading lives as long as the app, with the rendering module's tuning.
    auto* fading = Engine::GameObject::Create("NearCamFadeManager", appObject->GetTransform());
    fading->AddComponent<::Rendering::NearCamFadeManager>()->SetModuleConfig(std::move(rendering));
    // The device decides whether far scenery may be drawn as impostors, and at which quality.
    Engine::GameObject::Create("DeviceInfo", appObject->GetTransform())
        ->AddComponent<::Rendering::SetDeviceInfo>();
    // The testers' frame-rate benchmark, after the device is registered (its report names the tier); a
    // production build drops it.
    auto* benchmark = Engine::GameObject::Create("BenchmarkFramerateTest", appObject->GetTransform());
    benchmark->AddComponent<BuildFlavours::DestroyOnProduction>();
    benchmark->AddComponent<Graphics::BenchmarkFramerateTest>();
    auto* intro = Engine::GameObject::Create(Meta::AccountManager::IntroHandler::ObjectName);
    intro->AddComponent<Meta::AccountManager::IntroHandler>();
    intro->SetActive(false);
    return app;
}

}  // namespace Core::AppFlow
