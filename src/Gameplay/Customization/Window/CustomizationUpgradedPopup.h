#pragma once

// The reveal of the looks a stage unlocks (a weapon, say): the preview dissolves the old model of one slot,
// applies the added looks and undissolves the new model; confirming applies them and stores the look. A
// failed store takes the overlay down, shows the error and breaks the stage off, as the result step does.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization::Window {

class ICharacterCreatedEnvironment;
class CustomizationUpgradedPopupView;

class CustomizationUpgradedPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<CustomizationUpgradedPopupView,
                                                     CustomizationUpgradedPopupViewModel> {
public:
    static constexpr const char* ViewId = "CustomizationUpgradedPopupView";

    // std::invalid_argument without the environment.
    CustomizationUpgradedPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                                        CustomizationStage customizationStage,
                                        std::vector<CustomizationData> addedCustomizations,
                                        std::string dissolveSlot,
                                        std::shared_ptr<ICharacterCreatedEnvironment> environment,
                                        Callback closeCallback, Callback afterHideCallback);

    // Selects each added modifier on the look; a pair that matches nothing is skipped.
    void ApplyCustomization();
    void ProcessClickConfirm();
    // Overlay, the added looks, the stored look, then the close; once per model.
    Tasks::Task<void> ExecuteAndClose();

    const std::shared_ptr<Player::ICustomizationInfo>& CustomizationInfo() const {
        return _customizationInfo;
    }
    const std::string& DissolveSlot() const { return _dissolveSlot; }

private:
    Tasks::Task<void> Store(std::weak_ptr<bool> alive);

    std::shared_ptr<Player::ICustomizationInfo> _customizationInfo;
    CustomizationStage _customizationStage;
    std::vector<CustomizationData> _addedCustomizations;
    std::string _dissolveSlot;
    std::shared_ptr<ICharacterCreatedEnvironment> _environment;
    std::shared_ptr<void> _loading;
    bool _running = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class CustomizationUpgradedPopupView final
    : public Core::UI::ViewModel::BasePopupView<CustomizationUpgradedPopupView,
                                                CustomizationUpgradedPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<CharacterUIViewer> characterUIViewer;
    Engine::Ref<Engine::Button> confirmButton;

    // Milliseconds of the reveal: before the old model goes, and before the new one comes.
    static constexpr int BeforeDissolveMs = 600;
    static constexpr int BeforeUndissolveMs = 400;

    bool IsRevealing() const { return _revealing; }

protected:
    void Draw(const std::shared_ptr<CustomizationUpgradedPopupViewModel>& model) override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void StopReveal();
    Tasks::Task<void> Reveal(std::shared_ptr<CustomizationUpgradedPopupViewModel> model,
                             Tasks::CancellationToken token);
    // The dissolve (or undissolve) of every renderer of the slot's active model, together.
    Tasks::Task<void> DissolveSlot(const std::string& slotId, bool dissolve, bool freeze,
                                   Tasks::CancellationToken token);

    std::unique_ptr<Tasks::CancellationTokenSource> tokenSource;
    bool _revealing = false;
    std::uint64_t _reveals = 0;
    Engine::Action<> _confirm{[this] {
        if (auto model = Target()) model->ProcessClickConfirm();
    }};
};

}  // namespace Gameplay::Customization::Window
