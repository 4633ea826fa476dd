#pragma once

// The restore-health popup "RestoreHealthPopupView" that the HUD's restore button opens when no blood can
// be spent: the blood shop, the restart of the location (after a confirmation), the restore with blood and
// the close button, each shown as its opener asks, over a description. Main thread.

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::Location::UI {

// What the popup's buttons do in the game; the play session implements it.
class IRestoreHealthEnvironment {
public:
    virtual ~IRestoreHealthEnvironment() = default;
    // Replays the location from its checkpoint with its progress cleared, not awaited.
    virtual void ReplayLocation() = 0;
    // As much health as the blood allows, one drop a point, with its sound.
    virtual void RestoreHealth() = 0;
    // The shop on its blood category.
    virtual void OpenBloodShop() = 0;
};

class RestoreHealthPopupView;

class RestoreHealthPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RestoreHealthPopupView, RestoreHealthPopupViewModel> {
public:
    static constexpr const char* ViewId = "RestoreHealthPopupView";
    static constexpr const char* ConfirmDialogId = "GenericDialog";

    // Without an environment the restart, restore and shop do nothing.
    RestoreHealthPopupViewModel(bool showStore, bool showRestart, bool showRestore, bool showClose,
                                std::string descriptionKey,
                                std::shared_ptr<IRestoreHealthEnvironment> environment = nullptr)
        : BasePopupViewModel(nullptr),
          ShowStore(showStore),
          ShowRestart(showRestart),
          ShowRestore(showRestore),
          ShowClose(showClose),
          DescriptionKey(std::move(descriptionKey)),
          _environment(std::move(environment)) {}

    // The confirmation "GenericDialog"; its yes runs OnRestartConfirmed.
    void ShowRestartLevel();
    // Closes the popup, then replays the location.
    void OnRestartConfirmed();
    // The popup stays open.
    void RestoreHealth();
    void OpenShop();

    const bool ShowStore;
    const bool ShowRestart;
    const bool ShowRestore;
    const bool ShowClose;
    const std::string DescriptionKey;

private:
    std::shared_ptr<IRestoreHealthEnvironment> _environment;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class RestoreHealthPopupView
    : public Core::UI::ViewModel::BasePopupView<RestoreHealthPopupView, RestoreHealthPopupViewModel> {
public:
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> restoreButton;
    Engine::Ref<Engine::Localize> description;

protected:
    void OnSubscribe() override;
    // The shop, restart, restore and close buttons as the model's flags say, and its description.
    void Draw(const std::shared_ptr<RestoreHealthPopupViewModel>& model) override;
};

// The play session's restart, restore and blood shop.
std::shared_ptr<IRestoreHealthEnvironment> MakeAppRestoreHealthEnvironment();

}  // namespace Gameplay::Location::UI
