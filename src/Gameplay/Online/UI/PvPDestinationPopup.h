#pragma once

// The arena entry popup ("PvPDestinationPopupView"): shown instead of joining when the player may not enter
// the arena yet. It tells the health and blood drops the arena asks for, and its battle button is pressable
// exactly while the entry condition holds, redrawn on every change of the player's health or blood drops.
// The rooms service waits for either callback and checks the condition once more. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Gameplay::Online::UI {

class IOnlinePopupsEnvironment;
class PvPDestinationPopupView;

class PvPDestinationPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PvPDestinationPopupView, PvPDestinationPopupViewModel> {
public:
    static constexpr const char* ViewId = "PvPDestinationPopupView";
    static constexpr const char* DescriptionKey = "account/arena_enter_no_health_text";
    static constexpr const char* BloodDropId = "currency_blooddrop";

    // The description is translated here, {0} the health and {1} the blood price. std::invalid_argument
    // without an environment.
    PvPDestinationPopupViewModel(Callback joinCallback, Callback closeCallback,
                                 std::function<bool()> joinAvailableProvider, std::int32_t healthToEnter,
                                 std::int32_t bloodPrice,
                                 std::shared_ptr<IOnlinePopupsEnvironment> environment);

    const std::string& LocalizedDescription() const { return _localizedDescription; }
    // The provider's answer now; false once the callbacks are cleared.
    bool IsJoinAvailable() const { return _joinAvailableProvider && _joinAvailableProvider(); }
    const std::shared_ptr<IOnlinePopupsEnvironment>& Environment() const { return _environment; }

    // The battle button: runs the join callback, clears the callbacks (so that the hide does not also
    // close) and hides the view.
    void ProcessStartBattle();
    void ClearCallbacks() override;

private:
    Callback _joinCallback;
    std::function<bool()> _joinAvailableProvider;
    std::string _localizedDescription;
    std::shared_ptr<IOnlinePopupsEnvironment> _environment;
};

class PvPDestinationPopupView final
    : public Core::UI::ViewModel::BasePopupView<PvPDestinationPopupView, PvPDestinationPopupViewModel> {
public:
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Button> battleButton;

    void StartBattle();

protected:
    void Draw(const std::shared_ptr<PvPDestinationPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _startBattle{[this] { StartBattle(); }};
    Engine::Subscription _health;
    Engine::Subscription _bloodDrops;
};

}  // namespace Gameplay::Online::UI
