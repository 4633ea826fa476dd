/*
 * Connects the restore-health popup's buttons to the running game. A press goes from the view to
 * its current model, and from there to an environment object that finds the game service and calls
 * it. The restart takes a detour through a confirmation dialog, which can still be open after the
 * model is gone. Draw just applies the flags and the text key fixed when the model was built.
 */
#include "Gameplay/Location/UI/RestoreHealthPopup.h"

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Location/UI/HudServices.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::UI {

namespace {

// Looks up the session and the properties service at each call instead of storing them, so a popup
// that stays open uses the ones current at the press.
class AppRestoreHealthEnvironment final : public IRestoreHealthEnvironment {
public:
    void ReplayLocation() override {
        auto session = GameplayFlow::CurrentGameplaySession();
        // The flow ends up null both when there is no session and when the session's flow is not
        // an IGameFlow; the check below handles the two alike.
        auto flow =
            session ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(session->GameFlow()) : nullptr;
        if (!flow) {
            Engine::Debug::LogError("RestoreHealthPopupViewModel: no gameplay flow to replay the location");
            return;
        }
        // Not awaited, so the caller gets control back without knowing how the replay ends.
        flow->ReplayLocationAsync(true, true).Forget();
    }
    void RestoreHealth() override {
        if (auto properties = TryGameplayService<Core::Gameplay::Properties::PlayerPropertiesController>())
            properties->RestoreHealth(0, true);
    }
    void OpenBloodShop() override { _shop.ShowBloodShop("OpenShop", RestoreHealthPopupViewModel::ViewId); }

private:
    Inventory::AppShopGoodsEnvironment _shop;
};

// Switches the part's whole game object, not just the component. A part missing from the screen is
// skipped.
void SetShown(Engine::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject()->SetActive(shown);
}

}  // namespace

void RestoreHealthPopupViewModel::ShowRestartLevel() {
    auto ui = Core::App::UIManager();
    if (!ui) return;
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    // The dialog may outlive the model; its yes then does nothing.
    std::weak_ptr<bool> alive = _alive;
    auto dialog = std::make_shared<DialogPopupViewModel>(
        "game/dialog_restart_confirm_title", "game/dialog_restart_confirm_text", nullptr, nullptr,
        "game/dialog_restart_confirm_no",
        [this, alive] {
            // The captured this is a raw pointer, and the lock tells whether it is still valid.
            // The model holds the sole owning pointer to the flag and hands out a weak one, so the
            // flag expires with the model.
            if (alive.lock()) OnRestartConfirmed();
        },
        "game/dialog_restart_confirm_yes", true, true, ::UI::UIElements::PopupHeaderIconType::Info, true,
        true, true, true);
    ui->ViewShow<DialogPopupView, DialogPopupViewModel>(ConfirmDialogId, std::move(dialog));
}

void RestoreHealthPopupViewModel::OnRestartConfirmed() {
    // Copied first because closing may release the last owner of this model. After
    // ProcessClickClose no member may be read, so the replay runs through the local copy.
    const auto environment = _environment;
    ProcessClickClose();
    if (environment) environment->ReplayLocation();
}

void RestoreHealthPopupViewModel::RestoreHealth() {
    if (_environment) _environment->RestoreHealth();
}

void RestoreHealthPopupViewModel::OpenShop() {
    if (_environment) _environment->OpenBloodShop();
}

void RestoreHealthPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The handlers ask for the target at each press instead of capturing a model, so they act on
    // the model shown at that moment and do nothing when there is none.
    auto model = [this] { return Target(); };
    SubscribeButton(restartButton.Get(), [model] {
        if (auto live = model()) live->ShowRestartLevel();
    });
    SubscribeButton(restoreButton.Get(), [model] {
        if (auto live = model()) live->RestoreHealth();
    });
    SubscribeButton(shopButton.Get(), [model] {
        if (auto live = model()) live->OpenShop();
    });
}

void RestoreHealthPopupView::Draw(const std::shared_ptr<RestoreHealthPopupViewModel>& model) {
    // Without a model the buttons and the text keep their last look.
    if (!model) return;
    SetShown(shopButton.Get(), model->ShowStore);
    SetShown(restartButton.Get(), model->ShowRestart);
    SetShown(restoreButton.Get(), model->ShowRestore);
    for (const auto& close : closeButtons) SetShown(close.Get(), model->ShowClose);
    if (auto* text = description.Get()) text->SetTerm(model->DescriptionKey);
}

// Each call makes a new environment. The class stays private to this file, and callers see just
// the interface.
std::shared_ptr<IRestoreHealthEnvironment> MakeAppRestoreHealthEnvironment() {
    return std::make_shared<AppRestoreHealthEnvironment>();
}

}  // namespace Gameplay::Location::UI
