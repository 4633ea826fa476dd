#pragma once

// The claim popups of the token rewards: claim to the wallet ("ZylRewardWalletPopupView"), the MEXC account
// id ("ZylRewardMexcPopupView") with its full-screen id entry ("ZylRewardMexcIdInputPopup") and its tutorial
// ("ZylRewardMexcTutorialPopupView"), and the token amounts of the VIP levels. Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Wallet/UI/IZylRewardScreensEnvironment.h"
#include "Network/GameShared/Nft/Data/ZylReward.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Wallet::UI {

class ZylRewardWalletPopupView;
class ZylRewardMexcPopupView;
class ZylRewardMexcIdInputPopupView;
class ZylRewardMexcTutorialPopupView;
class TokensVIPFAQPopupView;

class ZylRewardWalletPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ZylRewardWalletPopupView,
                                                       ZylRewardWalletPopupViewModel> {
public:
    static constexpr const char* ViewId = "ZylRewardWalletPopupView";
    static constexpr const char* StoreButtonId = "Claim";
    static constexpr const char* StoreWindowId = "Wallet";

    // std::invalid_argument without the environment.
    ZylRewardWalletPopupViewModel(std::shared_ptr<IZylRewardScreensEnvironment> environment,
                                  GameShared::Nft::Data::ZylReward zylRewardType,
                                  std::optional<std::int64_t> mexcUid, std::optional<std::int64_t> gateId,
                                  float zylReward, std::int32_t bloodPrice,
                                  std::optional<std::int32_t> repeatableIndex);

    GameShared::Nft::Data::ZylReward ZylRewardType;
    std::optional<std::int64_t> MexcUID;
    std::optional<std::int64_t> GateId;
    float ZylReward;
    std::int32_t BloodPrice;
    std::optional<std::int32_t> RepeatableIndex;
    std::string WalletAddress;

    // With the blood for the price: the claim starts (not awaited) and the popup closes; without it, the
    // not-enough-currency dialog whose yes opens the shop.
    void ProcessContinueButtonClicked();
    // The shop on its hot offers for this claim, then the popup closes.
    void ShowStore();
    static Shop::ShopWindowRequest StoreRequest();

private:
    std::shared_ptr<IZylRewardScreensEnvironment> _environment;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

class ZylRewardWalletPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ZylRewardWalletPopupView, ZylRewardWalletPopupViewModel> {
public:
    static constexpr const char* ClaimPriceFormat = "-{0}";

    std::vector<Engine::Ref<Engine::Localize>> paramsManagers;
    Engine::Ref<Engine::GameObject> freeClaimButton;
    Engine::Ref<Engine::GameObject> paidClaimButton;
    std::vector<Engine::Ref<Engine::Button>> continueButtons;
    Engine::Ref<Engine::Text> bloodPriceText;
    Engine::Ref<Engine::InputField> walletInputField;

protected:
    void Draw(const std::shared_ptr<ZylRewardWalletPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _continue{[this] {
        if (auto model = Target()) model->ProcessContinueButtonClicked();
    }};
};

class ZylRewardMexcIdInputPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ZylRewardMexcIdInputPopupView,
                                                       ZylRewardMexcIdInputPopupViewModel> {
public:
    static constexpr const char* ViewId = "ZylRewardMexcIdInputPopup";

    ZylRewardMexcIdInputPopupViewModel(std::string text, std::function<void(const std::string&)> onClose);

    std::string Text;

    // Hands the text back first (once), then closes as every popup does.
    void ProcessClickClose() override;

private:
    std::function<void(const std::string&)> _onClose;
};

class ZylRewardMexcIdInputPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ZylRewardMexcIdInputPopupView,
                                                  ZylRewardMexcIdInputPopupViewModel> {
public:
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> pasteButton;

protected:
    void Draw(const std::shared_ptr<ZylRewardMexcIdInputPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    // Two frames pass before the field takes the focus, so that the tap that opened the popup has ended.
    Tasks::Task<void> FocusFieldAsync(std::shared_ptr<ZylRewardMexcIdInputPopupViewModel> model,
                                      Tasks::CancellationToken token);

    std::unique_ptr<Tasks::CancellationTokenSource> _focus;
    Engine::Action<const std::string&> _changed{[this](const std::string& text) {
        if (auto model = Target()) model->Text = text;
    }};
    Engine::Action<const std::string&> _submitted{[this](const std::string& text) {
        if (auto model = Target()) {
            model->Text = text;
            model->ProcessClickClose();
        }
    }};
    Engine::Action<> _paste{[this] { Paste(); }};
    void Paste();
};

class ZylRewardMexcPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ZylRewardMexcPopupView, ZylRewardMexcPopupViewModel> {
public:
    static constexpr const char* ViewId = "ZylRewardMexcPopupView";
    static constexpr const char* NotFoundKey = "account/zyl_reward_mexc_error_not_found";

    // std::invalid_argument without the environment.
    explicit ZylRewardMexcPopupViewModel(std::shared_ptr<IZylRewardScreensEnvironment> environment);

    void ProcessClickVisitExchange();
    void ProcessClickTooltip();
    // The id entry with the current text; its close hands the text to onText.
    void ShowIdInput(const std::string& text, std::function<void(const std::string&)> onText);
    // A text that is no number is refused here and nothing is sent; the popup closes only when the claim
    // returns true.
    Tasks::Task<void> ProcessClickSubmit(std::string text);

private:
    std::shared_ptr<IZylRewardScreensEnvironment> _environment;
    // Expires with the model, so that a claim answered after the popup is gone touches nothing.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

class ZylRewardMexcPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ZylRewardMexcPopupView, ZylRewardMexcPopupViewModel> {
public:
    Engine::Ref<Engine::Button> visitExchangeButton;
    Engine::Ref<Engine::Button> tooltipButton;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> pasteButton;

protected:
    void Draw(const std::shared_ptr<ZylRewardMexcPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void UpdateSubmit();
    std::string FieldText() const;

    Engine::Action<> _visit{[this] {
        if (auto model = Target()) model->ProcessClickVisitExchange();
    }};
    Engine::Action<> _tooltip{[this] {
        if (auto model = Target()) model->ProcessClickTooltip();
    }};
    Engine::Action<> _submit{[this] {
        if (auto model = Target()) model->ProcessClickSubmit(FieldText()).Forget();
    }};
    Engine::Action<> _paste{[this] {
        if (auto* field = inputField.Get()) field->SetText(Engine::Clipboard::Text());
    }};
    Engine::Action<const std::string&> _changed{[this](const std::string&) { UpdateSubmit(); }};
    Engine::Action<const std::string&> _selected{[this](const std::string& text) {
        auto model = Target();
        if (!model) return;
        Engine::Ref<Engine::InputField> field(inputField.Get());
        model->ShowIdInput(text, [field](const std::string& entered) {
            if (auto* live = field.Get()) live->SetText(entered);
        });
    }};
};

class ZylRewardMexcTutorialPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<ZylRewardMexcTutorialPopupView,
                                                       ZylRewardMexcTutorialPopupViewModel> {
public:
    static constexpr const char* ViewId = "ZylRewardMexcTutorialPopupView";
    ZylRewardMexcTutorialPopupViewModel() : BasePopupViewModel(nullptr) {}
};

// Static content.
class ZylRewardMexcTutorialPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<ZylRewardMexcTutorialPopupView,
                                                  ZylRewardMexcTutorialPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<ZylRewardMexcTutorialPopupViewModel>&) override {}
};

// The token amounts of the VIP levels: "0", the free gold and platinum amounts ("N" format), "-".
std::array<std::string, 4> VipTokenLevels(float tokensForFreeGold, float tokensForFreePlatinum);
// Each text's "zyl" parameter gets its level, "-" past the last one.
void ShowVipTokenLevels(const std::vector<Engine::Ref<Engine::Localize>>& texts,
                        const std::array<std::string, 4>& levels);

class TokensVIPFAQPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<TokensVIPFAQPopupView, TokensVIPFAQPopupViewModel> {
public:
    // The tokens of the free VIP levels, gold and platinum, between "0" and "-".
    TokensVIPFAQPopupViewModel(float tokensForFreeGold, float tokensForFreePlatinum);

    std::array<std::string, 4> TokenLevels;
};

class TokensVIPFAQPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<TokensVIPFAQPopupView, TokensVIPFAQPopupViewModel> {
public:
    std::vector<Engine::Ref<Engine::Localize>> levelsZYL;

protected:
    void Draw(const std::shared_ptr<TokensVIPFAQPopupViewModel>& model) override;
};

}  // namespace Gameplay::Wallet::UI
