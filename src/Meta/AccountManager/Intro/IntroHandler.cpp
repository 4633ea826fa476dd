#include "Meta/AccountManager/Intro/IntroHandler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"

namespace Meta::AccountManager {

IntroHandler* IntroHandler::Instance() {
    for (auto* handler : Engine::Object::FindObjectsOfType<IntroHandler>(true)) {
        if (handler->GetGameObject()->Name() == ObjectName) return handler;
    }
    auto assets = Core::App::AssetsManager();
    if (!assets)
        throw std::logic_error("IntroHandler Instance: no intro object in the scene and no assets manager");
    auto* object = assets->CreateObject(AssetId, Core::App::RootTransform());
    auto* handler = object ? object->GetComponent<IntroHandler>() : nullptr;
    if (!handler) throw std::runtime_error("IntroHandler Instance: the asset \"Intro\" has no intro handler");
    return handler;
}

void IntroHandler::Show() {
    if (_isShown) return;
    try {
        auto bus = Core::App::RequireMessageBus();
        GetGameObject()->SetActive(true);
        bus->Subscribe(this);
        _isShown = true;
        Engine::Debug::Log("IntroHandler Show");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[IntroHandler Show] catch exception ") + e.what() + "\n" +
                                Engine::StackTrace());
    }
}

}  // namespace Meta::AccountManager
