#pragma once

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/ProgressBar.h"

namespace Meta::AccountManager {

// "LoadAccountScreen": the account loading screen with its loading container, progress bar and text,
// driven by the account info state and by the server connection's PIN prompt (which hides the container
// while the keypad is up). It blocks game input while shown. Main thread.
class LoadAccountScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "LoadAccountScreen";

    Engine::Ref<Engine::GameObject> loadingContainer;
    Engine::Ref<::UI::UIElements::ProgressBar> loadingBar;
    Engine::Ref<Engine::Text> loadingBarText;

    ::UI::UIElements::ProgressBar* LoadingBar() const { return loadingBar.Get(); }
    Engine::Text* LoadingBarText() const { return loadingBarText.Get(); }

    void ShowLoadingContainer() {
        if (auto* container = loadingContainer.Get()) container->SetActive(true);
    }
    void HideLoadingContainer() {
        if (auto* container = loadingContainer.Get()) container->SetActive(false);
    }
    bool IsLoadingContainerShown() const {
        auto* container = loadingContainer.Get();
        return container != nullptr && container->ActiveSelf();
    }

    bool IsBlock() const override { return IsVisible(); }

protected:
    void OnShow() override { ShowLoadingContainer(); }
};

}  // namespace Meta::AccountManager
