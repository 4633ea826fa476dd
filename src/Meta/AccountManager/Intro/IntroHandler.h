#pragma once

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Component.h"

namespace Meta::AccountManager {

// The intro screen shown from the start-up until the login screens take over. The account subsystem
// builds out its camera, animation and music; this is what the start-up relies on. Main thread.
class IntroHandler : public Engine::Component, public Core::MessageSystem::IMessageListener<> {
public:
    static constexpr const char* ObjectName = "Intro";
    static constexpr const char* AssetId = "Intro";

    // The intro object of the loaded scenes (named "Intro", inactive ones included); only when there is
    // none, it is created from the asset "Intro" under App::RootTransform() through App::AssetsManager()
    // (std::logic_error when there is no assets manager yet).
    static IntroHandler* Instance();

    // Shows the intro once: activates its object and subscribes it to App::MessageBus(). A failure (no
    // message bus) is logged "[IntroHandler Show] catch exception ..." and swallowed.
    void Show();
    bool IsShown() const { return _isShown; }

private:
    bool _isShown = false;
};

}  // namespace Meta::AccountManager
