/*
 * Shows the kits left and, while the view is subscribed, passes a tap on the use button to the
 * current model, which hides the popup and runs its use callback at most once.
 */
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"

#include <string>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Battle {

void UseMedicKitPopupViewModel::ProcessClickUse() {
    Engine::Debug::Log(Engine::Format("{0} {1}", Engine::TypeName(typeid(*this)), "ProcessClickUse"));
    // Moved into a local because ClearCallbacks nulls the member; the call at the end then no
    // longer depends on the model's field after ViewHide has run.
    auto use = std::move(useCallback);
    ClearCallbacks();
    if (auto uiManager = ::Core::App::UIManager()) uiManager->ViewHide(View());
    if (use) use();
}

void UseMedicKitPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    useCallback = nullptr;
}

void UseMedicKitPopupView::Draw(const std::shared_ptr<UseMedicKitPopupViewModel>& model) {
    if (!model) return;
    const std::string amount = std::to_string(model->Amount);
    // A widget that is not set is skipped, and the others still show the amount.
    if (auto* title = titleParameters.Get()) {
        title->SetParameterValue("count", amount, false);
        title->OnLocalize();
    }
    if (auto* text = counter.Get()) text->SetText(amount);
    if (auto* icon = headerIconView.Get())
        icon->SetActiveIcon(::UI::UIElements::PopupHeaderIconType::MedicKit);
}

void UseMedicKitPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = useButton.Get()) button->OnClick().AddListener(_use);
}

void UseMedicKitPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = useButton.Get()) button->OnClick().RemoveListener(_use);
}

}  // namespace Gameplay::Battle
