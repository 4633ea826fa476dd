/*
 * Runs the referral popup and its help popup: the models hold the data, the views draw it, and
 * clicks go from the view to the model and on to the environment. Binding a model starts a link
 * request if the player has no link yet. The request works on the shared State instead of the
 * model, so it can end after the popup has gone. Its answer is stored in the player's info, turned
 * into a QR code and drawn through State::refresh; an empty refresh marks a model that is disposed
 * or destroyed, and the answer is then dropped.
 */
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/QRCodeUtils.h"

namespace Gameplay::Lobby::Referral {

ReferralProgramPopupViewModel::ReferralProgramPopupViewModel(
    std::shared_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<IReferralProgramEnvironment> environment,
    std::shared_ptr<::Core::UI::IScreenOperations> screens)
    : BasePopupViewModel(nullptr), _state(std::make_shared<State>()) {
    // This has to come before the steps below, which use the environment and the player without
    // checking them again.
    if (!playerInfo || !environment || !screens)
        throw std::invalid_argument(
            "ReferralProgramPopupViewModel: the player, the environment and the screens are required");
    _state->playerInfo = std::move(playerInfo);
    _state->environment = std::move(environment);
    _state->screens = std::move(screens);
    // Read once, so the earned total and the help popup use the same reward for as long as this
    // model lives.
    _state->rewardPerReferral = _state->environment->RewardPerReferral();
    // The lambda holds a bare pointer to the model while a running request can keep the State
    // alive longer. That is why both the destructor and Dispose empty it; otherwise a late answer
    // would call a dead model.
    _state->refresh = [this] { Refresh(); };
    _state->BuildQR();
}

ReferralProgramPopupViewModel::~ReferralProgramPopupViewModel() {
    _state->refresh = nullptr;
}

std::string ReferralProgramPopupViewModel::referralLink() const {
    return _state->playerInfo->ReferralLink.Value();
}

std::int32_t ReferralProgramPopupViewModel::statJoined() const {
    return static_cast<std::int32_t>(_state->playerInfo->Referrals.size());
}

std::int64_t ReferralProgramPopupViewModel::statEarned() const {
    // Widened before multiplying, so the product is computed in 64 bits: a reward of 2,000 for
    // 3,000,000 players gives 6,000,000,000, which 32 bits can't hold.
    return static_cast<std::int64_t>(_state->rewardPerReferral) * statJoined();
}

void ReferralProgramPopupViewModel::State::BuildQR() {
    const auto& link = playerInfo->ReferralLink.Value();
    // Assigning qr also lets go of the previous texture, so this can be called again whenever the
    // link changes.
    qr = link.empty() ? nullptr : std::shared_ptr<Engine::Texture2D>(Utils::QRCodeUtils::CreateQRCode(link));
}

void ReferralProgramPopupViewModel::ProcessClickCopy() {
    const auto link = referralLink();
    auto& environment = *_state->environment;
    environment.CopyToClipboard(link);
    // The translated text is a format and the link fills its placeholder: "Copied {0}" would show
    // "Copied " followed by the link.
    _state->screens->ShowToast(Engine::Format(environment.CopiedText(), link), CopiedToastSeconds, false);
}

void ReferralProgramPopupViewModel::ProcessClickShare() {
    _state->environment->Share(_state->environment->Translate(ShareTerm), referralLink());
}

void ReferralProgramPopupViewModel::ProcessClickFAQ(Engine::Button* button) {
    // The help popup may close after the button has been destroyed, so the callback keeps this
    // reference and asks it for a live button instead of holding the raw pointer.
    Engine::Ref<Engine::Button> held(button);
    if (button) button->GetGameObject()->SetActive(false);
    _state->environment->ShowFAQ(
        std::make_shared<ReferralProgramFAQPopupViewModel>(_state->rewardPerReferral, [held] {
            if (auto* live = held.Get()) live->GetGameObject()->SetActive(true);
        }));
}

void ReferralProgramPopupViewModel::RefreshReferralLink(Tasks::CancellationToken token) {
    if (!referralLink().empty()) return;
    // Nobody awaits the task, so RefreshAsync catches and logs standard exceptions itself.
    RefreshReferralLinkAsync(std::move(token)).Forget();
}

Tasks::Task<void> ReferralProgramPopupViewModel::RefreshReferralLinkAsync(Tasks::CancellationToken token) {
    return RefreshAsync(_state, std::move(token));
}

// Static, with the State taken by value: the coroutine then owns a share of it across the await
// and never touches the model directly.
Tasks::Task<void> ReferralProgramPopupViewModel::RefreshAsync(std::shared_ptr<State> state,
                                                              Tasks::CancellationToken token) {
    try {
        auto link = co_await state->environment->ResolveReferralLinkAsync();
        // Checked after the await because the popup can be closed or bound to another model while
        // the server is answering.
        if (token.IsCancellationRequested() || !state->refresh) co_return;
        state->playerInfo->ReferralLink.SetValue(std::move(link));
        // BuildQR reads the link from the player's info, so it has to follow SetValue.
        state->BuildQR();
    } catch (const std::exception& exception) {
        // The same check as on success, so a failure that arrives after the popup has closed isn't
        // logged.
        if (token.IsCancellationRequested() || !state->refresh) co_return;
        Engine::Debug::LogError(std::string("RefreshReferralLink catch error: ") + exception.what());
    }
    // Reached after a success and after a failure alike, so RefreshTerm stays only until the first
    // request ends.
    state->emptyLocalize = UnavailableTerm;
    if (state->refresh) state->refresh();
}

void ReferralProgramPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    // Emptied first so that a pending request finds the model closed. The texture is released
    // before CleanAssets, which frees only what is no longer referenced.
    _state->refresh = nullptr;
    _state->qr.reset();
    _state->environment->CleanAssets();
}

ReferralProgramFAQPopupViewModel::ReferralProgramFAQPopupViewModel(std::uint32_t rewardPerReferral,
                                                                   Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _rewardEarned(rewardPerReferral) {}

void ReferralProgramFAQPopupView::Draw(const std::shared_ptr<ReferralProgramFAQPopupViewModel>& model) {
    if (!model) return;
    // The two texts read as a rate: with a reward of 50 they show 1 and 50.
    if (auto* text = countText.Get()) text->SetText(std::to_string(model->countEarned()));
    if (auto* text = rewardText.Get()) text->SetText(std::to_string(model->rewardEarned()));
}

// Does nothing without a request, so binding, clearing and destroying can each call it in any
// order.
void ReferralProgramPopupView::CancelRequest() {
    if (!_request) return;
    _request->Cancel();
    _request.reset();
}

void ReferralProgramPopupView::OnBind(const std::shared_ptr<ReferralProgramPopupViewModel>& model) {
    CancelRequest();
    if (!model) return;
    // The linked source is cancelled either by CancelRequest, for this model alone, or by
    // _lifetime when the view is destroyed.
    _request = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()}));
    model->RefreshReferralLink(_request->Token());
}

void ReferralProgramPopupView::OnClear() {
    CancelRequest();
}

void ReferralProgramPopupView::Draw(const std::shared_ptr<ReferralProgramPopupViewModel>& model) {
    if (!model) return;
    if (auto* label = linkStateLabel.Get()) label->SetTerm(model->referralLinkEmptyLocalize());
    const auto link = model->referralLink();
    // Set without notifying, since this change comes from drawing and not from the player typing.
    if (auto* field = linkField.Get()) field->SetTextWithoutNotify(link);
    if (auto* image = qrImage.Get()) {
        // Without a link the image is hidden and its texture cleared, so no earlier code stays
        // referenced here.
        image->GetGameObject()->SetActive(!link.empty());
        image->SetTexture(link.empty() ? nullptr : model->referralQR());
    }
    if (auto* text = joinedText.Get()) text->SetText(std::to_string(model->statJoined()));
    if (auto* text = earnedText.Get()) text->SetText(std::to_string(model->statEarned()));
}

void ReferralProgramPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The handlers are members so that OnUnsubscribe can remove the very objects that were added
    // here.
    if (auto* button = copyButton.Get()) button->OnClick().AddListener(_copy);
    if (auto* button = shareButton.Get()) button->OnClick().AddListener(_share);
    if (auto* button = faqButton.Get()) button->OnClick().AddListener(_faq);
    if (auto model = Target()) {
        // The player's data and the list of referrals can change while the popup is open; each
        // change redraws the link and both totals.
        _progressFilled =
            model->PlayerInfo()->OnPlayerProgressDtoInitialized.Subscribe([this](const auto&) { Redraw(); });
        _referralsChanged =
            model->PlayerInfo()->Referrals.OnCollectionChanged.Subscribe([this](auto, auto) { Redraw(); });
    }
}

void ReferralProgramPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = copyButton.Get()) button->OnClick().RemoveListener(_copy);
    if (auto* button = shareButton.Get()) button->OnClick().RemoveListener(_share);
    if (auto* button = faqButton.Get()) button->OnClick().RemoveListener(_faq);
    _progressFilled.Unsubscribe();
    _referralsChanged.Unsubscribe();
}

void ReferralProgramPopupView::OnDestroy() {
    // Cancelled before the base class tears the view down, so an answer arriving later is dropped.
    _lifetime.Cancel();
    CancelRequest();
    BasePopupView::OnDestroy();
}

DefaultReferralProgramPopupViewModelProvider::DefaultReferralProgramPopupViewModelProvider(
    std::shared_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<IReferralProgramEnvironment> environment,
    std::shared_ptr<::Core::UI::IScreenOperations> screens)
    : _playerInfo(std::move(playerInfo)), _environment(std::move(environment)), _screens(std::move(screens)) {
    // The parameters have been moved from by now, so the members are tested. Failing here reports
    // a missing service before any popup is asked for.
    if (!_playerInfo || !_environment || !_screens)
        throw std::invalid_argument(
            "DefaultReferralProgramPopupViewModelProvider: the player, the environment and the screens are "
            "required");
}

std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>>
DefaultReferralProgramPopupViewModelProvider::ViewModel() {
    return std::make_shared<ReferralProgramPopupViewModel>(_playerInfo, _environment, _screens);
}

}  // namespace Gameplay::Lobby::Referral
