/*
 * Runs the claim popups: each view model holds the data and passes requests to the environment,
 * and its view draws that data and forwards taps and typed text to the model. OnSubscribe adds a
 * view's listeners and OnUnsubscribe removes the same ones, so the two have to change together.
 * Claims, dialogs and frame waits can outlast a popup, so the code that runs after them first
 * checks that the model still exists, or is cancelled with the view.
 */
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/UI/EventSystem.h"
#include "Gameplay/Wallet/UI/ZylRewardFormats.h"
#include "Tasks/Waits.h"

namespace Gameplay::Wallet::UI {

using RewardKind = GameShared::Nft::Data::ZylReward;

ZylRewardWalletPopupViewModel::ZylRewardWalletPopupViewModel(
    std::shared_ptr<IZylRewardScreensEnvironment> environment, GameShared::Nft::Data::ZylReward zylRewardType,
    std::optional<std::int64_t> mexcUid, std::optional<std::int64_t> gateId, float zylReward,
    std::int32_t bloodPrice, std::optional<std::int32_t> repeatableIndex)
    : BasePopupViewModel(nullptr),
      ZylRewardType(zylRewardType),
      MexcUID(mexcUid),
      GateId(gateId),
      ZylReward(zylReward),
      BloodPrice(bloodPrice),
      RepeatableIndex(repeatableIndex),
      _environment(std::move(environment)) {
    // The parameter has been moved from by now, so the check has to read the member.
    if (!_environment)
        throw std::invalid_argument("ZylRewardWalletPopupViewModel: the environment is required");
    // Read once, after the null check: the popup shows the address as it was when the model was
    // made.
    WalletAddress = _environment->WalletAddress();
}

void ZylRewardWalletPopupViewModel::ProcessContinueButtonClicked() {
    // A price below zero counts as 0, since a plain cast would turn -1 into 4294967295.
    const auto price = BloodPrice > 0 ? static_cast<std::uint32_t>(BloodPrice) : 0u;
    if (_environment->HasBlood(price)) {
        // The claim's outcome shows through the entry's state; the popup does not wait for it.
        _environment->TakeReward(ZylRewardType, MexcUID, GateId, RepeatableIndex).Forget();
        ProcessClickClose();
        return;
    }
    // The dialog may outlive the popup: it reaches the shop through the environment alone.
    std::weak_ptr<IZylRewardScreensEnvironment> environment = _environment;
    std::weak_ptr<char> alive = _alive;
    auto* self = this;
    // self is a raw pointer and may be used only while alive has not expired. With the model still
    // there, the shop opens and the popup closes; with the model gone, only the shop opens, and
    // only if the environment still exists.
    _environment->ShowNoCurrencyDialog([environment, self, alive] {
        if (!alive.expired()) {
            self->ShowStore();
        } else if (auto live = environment.lock()) {
            live->ShowStore(StoreRequest());
        }
    });
}

// Static, so that the dialog's callback can build the same request after the model is gone.
Shop::ShopWindowRequest ZylRewardWalletPopupViewModel::StoreRequest() {
    return {StoreButtonId, StoreWindowId, ::Core::Purchases::InAppShopCategory::HotOffers, {}, true, nullptr};
}

void ZylRewardWalletPopupViewModel::ShowStore() {
    _environment->ShowStore(StoreRequest());
    ProcessClickClose();
}

void ZylRewardWalletPopupView::Draw(const std::shared_ptr<ZylRewardWalletPopupViewModel>& model) {
    if (!model) return;
    const auto amount = FormatZylAmount(model->ZylReward);
    for (const auto& text : paramsManagers)
        if (auto* live = text.Get()) live->SetParameterValue("value", amount);
    if (auto* object = freeClaimButton.Get()) object->SetActive(model->BloodPrice == 0);
    if (auto* object = paidClaimButton.Get()) object->SetActive(model->BloodPrice > 0);
    // The format puts a minus before the price, so 250 is shown as "-250". At a price of 0 the
    // text is left as it was, because its block is hidden.
    if (model->BloodPrice > 0)
        if (auto* text = bloodPriceText.Get())
            text->SetText(Engine::Format(ClaimPriceFormat, model->BloodPrice));
    if (auto* field = walletInputField.Get()) field->SetTextWithoutNotify(model->WalletAddress);
}

void ZylRewardWalletPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (const auto& button : continueButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_continue);
}

void ZylRewardWalletPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    for (const auto& button : continueButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_continue);
}

ZylRewardMexcIdInputPopupViewModel::ZylRewardMexcIdInputPopupViewModel(
    std::string text, std::function<void(const std::string&)> onClose)
    : BasePopupViewModel(nullptr), Text(std::move(text)), _onClose(std::move(onClose)) {}

void ZylRewardMexcIdInputPopupViewModel::ProcessClickClose() {
    // The callback is taken out of the member before it runs, so a second close, even one made
    // from inside the callback, finds it empty and does not hand the text back again.
    if (auto onClose = std::exchange(_onClose, nullptr)) onClose(Text);
    BasePopupViewModel::ProcessClickClose();
}

void ZylRewardMexcIdInputPopupView::Draw(const std::shared_ptr<ZylRewardMexcIdInputPopupViewModel>& model) {
    // An earlier wait is cancelled before the null check, so a redraw never leaves two waits
    // running and a draw without a model stops the old one.
    if (_focus) _focus->Cancel();
    if (!model) return;
    _focus = std::make_unique<Tasks::CancellationTokenSource>();
    FocusFieldAsync(model, _focus->Token()).Forget();
}

Tasks::Task<void> ZylRewardMexcIdInputPopupView::FocusFieldAsync(
    std::shared_ptr<ZylRewardMexcIdInputPopupViewModel> model, Tasks::CancellationToken token) {
    try {
        co_await Tasks::NextFrame(token);
        // The previous selection is cleared one frame before the field is selected, so the two
        // changes do not fall in the same frame.
        if (auto* system = Engine::EventSystem::Current();
            system && system->CurrentSelectedGameObject() != nullptr)
            system->SetSelectedGameObject(nullptr);
        co_await Tasks::NextFrame(token);
    } catch (const Tasks::OperationCanceledException&) {
        // Cancelling is the normal way to stop this wait, so it ends quietly and leaves the field
        // alone.
        co_return;
    }
    // The field is looked up after the waits, as it may have gone meanwhile. The model's text is
    // read just as late, so a paste made during those two frames is kept.
    if (auto* field = inputField.Get()) {
        field->Select();
        field->SetTextWithoutNotify(model->Text);
    }
}

void ZylRewardMexcIdInputPopupView::Paste() {
    const auto text = Engine::Clipboard::Text();
    if (auto* field = inputField.Get()) field->SetTextWithoutNotify(text);
    // The field was set without notifying, so _changed does not run and the model has to be given
    // the text here.
    if (auto model = Target()) model->Text = text;
}

void ZylRewardMexcIdInputPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* field = inputField.Get()) {
        field->OnValueChanged().AddListener(_changed);
        field->OnSubmit().AddListener(_submitted);
    }
    if (auto* button = pasteButton.Get()) button->OnClick().AddListener(_paste);
}

void ZylRewardMexcIdInputPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* field = inputField.Get()) {
        field->OnValueChanged().RemoveListener(_changed);
        field->OnSubmit().RemoveListener(_submitted);
    }
    if (auto* button = pasteButton.Get()) button->OnClick().RemoveListener(_paste);
    // The waiting coroutine uses this view's field when it resumes, so it must not go on once the
    // view has let go of its model.
    if (_focus) _focus->Cancel();
}

void ZylRewardMexcIdInputPopupView::OnDestroy() {
    if (_focus) _focus->Cancel();
    BasePopupView::OnDestroy();
}

ZylRewardMexcPopupViewModel::ZylRewardMexcPopupViewModel(
    std::shared_ptr<IZylRewardScreensEnvironment> environment)
    : BasePopupViewModel(nullptr), _environment(std::move(environment)) {
    if (!_environment)
        throw std::invalid_argument("ZylRewardMexcPopupViewModel: the environment is required");
}

void ZylRewardMexcPopupViewModel::ProcessClickVisitExchange() {
    _environment->OpenExchangeRegistration();
}

void ZylRewardMexcPopupViewModel::ProcessClickTooltip() {
    _environment->ShowMexcTutorial();
}

void ZylRewardMexcPopupViewModel::ShowIdInput(const std::string& text,
                                              std::function<void(const std::string&)> onText) {
    // onText becomes the close callback of the new model, so the text arrives when the entry
    // closes and not at each key press.
    _environment->ShowMexcIdInput(
        std::make_shared<ZylRewardMexcIdInputPopupViewModel>(text, std::move(onText)));
}

Tasks::Task<void> ZylRewardMexcPopupViewModel::ProcessClickSubmit(std::string text) {
    const auto id = ParseMexcId(text);
    // The local copy keeps the environment alive across the await, even if the popup and its model
    // are destroyed meanwhile.
    auto environment = _environment;
    if (!id) {
        environment->ShowMessage(NotFoundKey);
        co_return;
    }
    // Taken before the await, because afterwards the model may be gone and its members must not be
    // read.
    std::weak_ptr<char> alive = _alive;
    auto* self = this;
    bool taken = false;
    try {
        taken = co_await environment->WhileLoading(
            environment->TakeReward(RewardKind::RegisterMexc, *id, std::nullopt, std::nullopt));
    } catch (const std::exception& e) {
        // The view does not await this task, so a failure is logged here; the popup stays open and
        // the player can submit again.
        Engine::Debug::LogError(std::string("ZylRewardMexcPopupViewModel ProcessClickSubmit failed: ") +
                                e.what());
        co_return;
    }
    // alive is tested before self is touched. A claim that returns false leaves the popup open.
    if (taken && !alive.expired()) self->ProcessClickClose();
}

void ZylRewardMexcPopupView::Draw(const std::shared_ptr<ZylRewardMexcPopupViewModel>& model) {
    if (!model) return;
    UpdateSubmit();
}

std::string ZylRewardMexcPopupView::FieldText() const {
    const auto* field = inputField.Get();
    return field ? field->GetText() : std::string();
}

void ZylRewardMexcPopupView::UpdateSubmit() {
    // Any text at all enables the button, even "abc"; whether it is a number is checked only on
    // submit.
    if (auto* button = submitButton.Get()) button->SetInteractable(!FieldText().empty());
}

void ZylRewardMexcPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = visitExchangeButton.Get()) button->OnClick().AddListener(_visit);
    if (auto* button = tooltipButton.Get()) button->OnClick().AddListener(_tooltip);
    if (auto* button = submitButton.Get()) button->OnClick().AddListener(_submit);
    if (auto* button = pasteButton.Get()) button->OnClick().AddListener(_paste);
    if (auto* field = inputField.Get()) {
        field->OnValueChanged().AddListener(_changed);
        // Selecting the field opens the separate id entry with the current text, and what was
        // entered there is written back into this field when it closes.
        field->OnSelectEvent().AddListener(_selected);
    }
    // The text may have changed between the draw and the end of the show.
    UpdateSubmit();
}

void ZylRewardMexcPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = visitExchangeButton.Get()) button->OnClick().RemoveListener(_visit);
    if (auto* button = tooltipButton.Get()) button->OnClick().RemoveListener(_tooltip);
    if (auto* button = submitButton.Get()) button->OnClick().RemoveListener(_submit);
    if (auto* button = pasteButton.Get()) button->OnClick().RemoveListener(_paste);
    if (auto* field = inputField.Get()) {
        field->OnValueChanged().RemoveListener(_changed);
        field->OnSelectEvent().RemoveListener(_selected);
    }
}

std::array<std::string, 4> VipTokenLevels(float tokensForFreeGold, float tokensForFreePlatinum) {
    return {"0", Engine::FormatValue(tokensForFreeGold, "N"), Engine::FormatValue(tokensForFreePlatinum, "N"),
            "-"};
}

void ShowVipTokenLevels(const std::vector<Engine::Ref<Engine::Localize>>& texts,
                        const std::array<std::string, 4>& levels) {
    // An empty reference is skipped but keeps its index, so the texts after it still get their own
    // level: without text 1, text 2 still shows the platinum amount.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* text = texts[i].Get()) text->SetParameterValue("zyl", i < levels.size() ? levels[i] : "-");
}

// The amounts are formatted once, here, and a redraw only writes the stored strings again.
TokensVIPFAQPopupViewModel::TokensVIPFAQPopupViewModel(float tokensForFreeGold, float tokensForFreePlatinum)
    : BasePopupViewModel(nullptr), TokenLevels(VipTokenLevels(tokensForFreeGold, tokensForFreePlatinum)) {}

void TokensVIPFAQPopupView::Draw(const std::shared_ptr<TokensVIPFAQPopupViewModel>& model) {
    if (model) ShowVipTokenLevels(levelsZYL, model->TokenLevels);
}

}  // namespace Gameplay::Wallet::UI
