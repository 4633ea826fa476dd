#pragma once

// The referral program popup ("ReferralProgramPopup"): the player's link as text and QR code, copy and
// share, the number of players who joined through it and what that earned; without a link it asks the
// server for one. Its help popup ("ReferralProgramFAQPopup") tells the reward per referred player. Main
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Referral/IReferralProgramEnvironment.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::Referral {

class ReferralProgramPopupView;
class ReferralProgramFAQPopupView;

class ReferralProgramPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<ReferralProgramPopupView,
                                                     ReferralProgramPopupViewModel> {
public:
    static constexpr const char* ViewId = "ReferralProgramPopup";
    static constexpr const char* RefreshTerm = "account/referal_window_refresh";
    static constexpr const char* UnavailableTerm = "account/referal_window_unavailable";
    static constexpr const char* ShareTerm = "account/referal_window_share";
    static constexpr float CopiedToastSeconds = 2.0f;

    // Reads the link and the referred players of the player and builds the link's QR code.
    // std::invalid_argument without the player, the environment or the screens (the copy's toast).
    ReferralProgramPopupViewModel(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                  std::shared_ptr<IReferralProgramEnvironment> environment,
                                  std::shared_ptr<::Core::UI::IScreenOperations> screens);
    ~ReferralProgramPopupViewModel() override;

    const std::string& referralLinkEmptyLocalize() const { return _state->emptyLocalize; }
    std::string referralLink() const;
    bool referralLinkExist() const { return !referralLink().empty(); }
    std::int32_t statJoined() const;
    std::int64_t statEarned() const;
    // None while the link is empty.
    const std::shared_ptr<Engine::Texture2D>& referralQR() const { return _state->qr; }
    const std::shared_ptr<Player::PlayerInfo>& PlayerInfo() const { return _state->playerInfo; }

    void ProcessClickCopy();
    void ProcessClickShare();
    // Hides the help button while the help popup is open; its close shows the button again.
    void ProcessClickFAQ(Engine::Button* button);
    // Without a link, asks the server for one (started, not awaited); with one, nothing.
    void RefreshReferralLink(Tasks::CancellationToken token);
    // Asks the server for the link; a cancelled token, a disposed or destroyed model drops the answer.
    Tasks::Task<void> RefreshReferralLinkAsync(Tasks::CancellationToken token);
    // Destroys the QR texture and cleans the assets.
    void Dispose() override;

private:
    // What the link request still reaches when the popup is gone.
    struct State {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<IReferralProgramEnvironment> environment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
        std::uint32_t rewardPerReferral = 0;
        std::string emptyLocalize = RefreshTerm;
        std::shared_ptr<Engine::Texture2D> qr;
        // Redraws the popup; emptied when the model is disposed or destroyed.
        std::function<void()> refresh;
        void BuildQR();
    };
    static Tasks::Task<void> RefreshAsync(std::shared_ptr<State> state, Tasks::CancellationToken token);

    std::shared_ptr<State> _state;
};

class ReferralProgramPopupView final
    : public Core::UI::ViewModel::BasePopupView<ReferralProgramPopupView, ReferralProgramPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> linkStateLabel;
    Engine::Ref<Engine::InputField> linkField;
    Engine::Ref<Engine::RawImage> qrImage;
    Engine::Ref<Engine::Text> joinedText;
    Engine::Ref<Engine::Text> earnedText;
    Engine::Ref<Engine::Button> faqButton;
    Engine::Ref<Engine::Button> copyButton;
    Engine::Ref<Engine::Button> shareButton;

protected:
    void OnBind(const std::shared_ptr<ReferralProgramPopupViewModel>& model) override;
    void OnClear() override;
    void Draw(const std::shared_ptr<ReferralProgramPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    void CancelRequest();

    // Lives as long as the view; the link request is linked to it.
    Tasks::CancellationTokenSource _lifetime;
    std::unique_ptr<Tasks::CancellationTokenSource> _request;
    Engine::Subscription _progressFilled;
    Engine::Subscription _referralsChanged;
    Engine::Action<> _copy{[this] {
        if (auto model = Target()) model->ProcessClickCopy();
    }};
    Engine::Action<> _share{[this] {
        if (auto model = Target()) model->ProcessClickShare();
    }};
    Engine::Action<> _faq{[this] {
        if (auto model = Target()) model->ProcessClickFAQ(faqButton.Get());
    }};
};

class ReferralProgramFAQPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<ReferralProgramFAQPopupView,
                                                     ReferralProgramFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "ReferralProgramFAQPopup";

    ReferralProgramFAQPopupViewModel(std::uint32_t rewardPerReferral, Callback closeCallback);

    std::int32_t countEarned() const { return 1; }
    std::uint32_t rewardEarned() const { return _rewardEarned; }

private:
    std::uint32_t _rewardEarned;
};

class ReferralProgramFAQPopupView final
    : public Core::UI::ViewModel::BasePopupView<ReferralProgramFAQPopupView,
                                                ReferralProgramFAQPopupViewModel> {
public:
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> rewardText;

protected:
    void Draw(const std::shared_ptr<ReferralProgramFAQPopupViewModel>& model) override;
};

// A new referral popup each time it is asked.
class DefaultReferralProgramPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<ReferralProgramPopupView,
                                                        ReferralProgramPopupViewModel> {
public:
    // std::invalid_argument without the player, the environment or the screens.
    DefaultReferralProgramPopupViewModelProvider(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                 std::shared_ptr<IReferralProgramEnvironment> environment,
                                                 std::shared_ptr<::Core::UI::IScreenOperations> screens);
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return ReferralProgramPopupViewModel::ViewId; }

private:
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IReferralProgramEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
};

}  // namespace Gameplay::Lobby::Referral
