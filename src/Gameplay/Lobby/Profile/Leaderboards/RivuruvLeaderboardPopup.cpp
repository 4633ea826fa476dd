/*
 * Loads the active tournaments asynchronously and draws a table for each, with its rows, countdown
 * and clicks, and fills the rewards and FAQ popups. The page's Draw starts Load, which binds the
 * collection, hands the tables their callbacks and environment and redraws them; a table does the
 * same for its rows. A click on another player's row travels back up from row to table to page to
 * view-model, which opens the profile and hides the FAQ button until it closes. When a countdown
 * ends, the table calls its refresh action, which redraws the page and so starts a new Load. Each
 * such Draw cancels the load before it, so an overtaken result is dropped.
 */
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Sprite.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Extensions/ShortNumberExtensions.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Lobby::Profile::Leaderboards {

namespace {

using ::Gameplay::Leaderboards::LeaderboardState;

// A Ref that yields no text is skipped, so callers need no null checks for labels a layout leaves
// out.
template <class T>
void SetText(const Engine::Ref<Engine::Text>& text, T value) {
    if (auto* live = text.Get()) live->SetText(std::move(value));
}

void SetButtonActive(Engine::Button* button, bool active) {
    if (button != nullptr) button->GetGameObject()->SetActive(active);
}

template <class TView, class TViewModel>
void ShowPopup(const char* viewId, std::shared_ptr<TViewModel> viewModel) {
    Core::App::RequireUIManager()->ViewShow<TView, TViewModel>(viewId, std::move(viewModel));
}

// Once however often it is called.
void Listen(const Engine::Ref<Engine::Button>& button, Engine::Action<>& action) {
    if (auto* live = button.Get()) {
        // OnEnable and Initialize both reach this for the same button; without the removal one
        // click would run the action once per registration. The removal needs the same Action
        // object that was added, which is why the actions are members and not temporaries.
        live->OnClick().RemoveListener(action);
        live->OnClick().AddListener(action);
    }
}
void StopListening(const Engine::Ref<Engine::Button>& button, Engine::Action<>& action) {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(action);
}

}  // namespace

// ---- the page's view-model ----

RivuruvLeaderboardPopupViewModel::RivuruvLeaderboardPopupViewModel(LeaderboardScreensContext context,
                                                                   Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), _context(std::move(context)) {
    // The checks read the member, because the parameter has already been moved from. Throwing here
    // lets the other methods use both pointers without testing them.
    if (!_context.leaderboardsManager)
        throw std::invalid_argument("RivuruvLeaderboardPopupViewModel: no leaderboards service");
    if (!_context.environment)
        throw std::invalid_argument("RivuruvLeaderboardPopupViewModel: no environment");
}

Tasks::Task<std::vector<std::shared_ptr<Leaderboard>>>
RivuruvLeaderboardPopupViewModel::GetActiveLeaderboards() {
    return _context.leaderboardsManager->RequestActiveLeaderboards();
}

void RivuruvLeaderboardPopupViewModel::ProcessClickRewards(std::shared_ptr<Leaderboard> leaderboard,
                                                           Engine::Button* buttonFAQ) {
    SetButtonActive(buttonFAQ, false);
    // The close callback runs later, when the page's button may be gone. It therefore keeps a Ref
    // and asks it again at that moment; SetButtonActive ignores a null answer, whereas a captured
    // raw pointer could dangle.
    Engine::Ref<Engine::Button> faq(buttonFAQ);
    ShowPopup<RivuruvLeaderboardRewardsPopupView>(
        RewardsViewId, std::make_shared<RivuruvLeaderboardRewardsPopupViewModel>(
                           std::move(leaderboard), [faq] { SetButtonActive(faq.Get(), true); }));
}

void RivuruvLeaderboardPopupViewModel::ProcessClickProfile(std::shared_ptr<LeaderboardEntry> entry,
                                                           Engine::Button* buttonFAQ) {
    // This must come before the button is hidden: without a profile to close, no callback would
    // ever show the button again.
    if (!entry) return;
    SetButtonActive(buttonFAQ, false);
    Engine::Ref<Engine::Button> faq(buttonFAQ);
    _context.environment->ShowProfile(entry->RivuruvId(), entry->Avatar(), entry->RivuruvProgress(),
                                      [faq] { SetButtonActive(faq.Get(), true); });
}

void RivuruvLeaderboardPopupViewModel::ProcessClickFAQ(Engine::Button* buttonFAQ) {
    SetButtonActive(buttonFAQ, false);
    Engine::Ref<Engine::Button> faq(buttonFAQ);
    ShowPopup<RivuruvLeaderboardFaqPopupView>(
        FaqViewId,
        std::make_shared<RivuruvLeaderboardFaqPopupViewModel>([faq] { SetButtonActive(faq.Get(), true); }));
}

// ---- a row ----

void LeaderboardEntryView::Initialize(std::function<void(std::shared_ptr<LeaderboardEntry>)> onPlayerClick,
                                      std::int64_t localRivuruvId) {
    // Only stores what Draw and the click need. The own-row mark is worked out in Draw, so the
    // caller has to redraw the row afterwards.
    _onPlayerClick = std::move(onPlayerClick);
    _localRivuruvId = localRivuruvId;
    Listen(_openCharacterButton, _click);
}

// The buttons are heard while the row is enabled; a layout sets them after the component wakes, so
// Initialize listens too.
void LeaderboardEntryView::OnEnable() {
    UIDrawer::OnEnable();
    Listen(_openCharacterButton, _click);
}

void LeaderboardEntryView::OnDisable() {
    StopListening(_openCharacterButton, _click);
    UIDrawer::OnDisable();
}

void LeaderboardEntryView::Draw(const std::shared_ptr<LeaderboardEntry>& entry) {
    if (!entry) return;
    // An id of 0 means the local player is unknown, which is what the table passes when it has no
    // environment. Without the first test an entry with id 0 would then be marked as the player's
    // own.
    _isPlayer = _localRivuruvId != 0 && entry->RivuruvId() == _localRivuruvId;
    if (auto* background = _backgroundPlayer.Get()) background->SetEnabled(_isPlayer);
    SetText(_position, Utils::Extensions::ToShortString(entry->Position()));
    SetText(_rating, std::to_string(entry->Value()));
    SetText(_name, entry->LocalizedName());
    if (auto* icon = _positionIcon.Get()) {
        auto leaderboard = entry->Leaderboard();
        // An entry that no longer has its leaderboard gets a null sprite, so a reused row can't
        // keep the icon of its former place.
        icon->SetSprite(leaderboard ? leaderboard->GetPositionIcon(entry->Position()) : nullptr);
    }
}

void LeaderboardEntryView::OnOpenCharacterButtonClick() {
    // Target may be null here if the row has no entry; the table's OnRivuruvClicked, which
    // receives it, returns in that case.
    if (_onPlayerClick) _onPlayerClick(Target());
}

// ---- a table ----

void LeaderboardTableView::Initialize(
    std::function<void()> refreshAction, std::function<void(std::shared_ptr<Leaderboard>)> showRewardsAction,
    std::function<void(std::shared_ptr<LeaderboardEntry>)> showProfileAction,
    std::shared_ptr<ILeaderboardScreensEnvironment> environment) {
    // Has to run before the redraw that should show the data: Draw takes the local id and the
    // player's name from the environment. The three callbacks may be empty, and each is tested
    // before it is called.
    _refreshAction = std::move(refreshAction);
    _showRewardsAction = std::move(showRewardsAction);
    _showProfileAction = std::move(showProfileAction);
    _environment = std::move(environment);
    Listen(_rewardsButton, _rewardsClick);
    Listen(_playerProfileButton, _playerProfileClick);
    Listen(_timerButton, _timerClick);
}

void LeaderboardTableView::Awake() {
    // The timer exists only from here on, so StopTimer, Draw and OnDestroy all test the pointer
    // first.
    _leaderboardTimer = std::make_unique<Utils::TimerTool>();
    UIDrawer::Awake();
}

void LeaderboardTableView::OnEnable() {
    UIDrawer::OnEnable();
    Listen(_rewardsButton, _rewardsClick);
    Listen(_playerProfileButton, _playerProfileClick);
    Listen(_timerButton, _timerClick);
}

void LeaderboardTableView::OnDisable() {
    // Stopping first means no tick or end callback, and so no refresh of the page, comes from a
    // table that is hidden.
    StopTimer();
    StopListening(_rewardsButton, _rewardsClick);
    StopListening(_playerProfileButton, _playerProfileClick);
    StopListening(_timerButton, _timerClick);
    UIDrawer::OnDisable();
}

void LeaderboardTableView::OnDestroy() {
    if (_leaderboardTimer) _leaderboardTimer->Dispose();
    UIDrawer::OnDestroy();
}

void LeaderboardTableView::Draw(const std::shared_ptr<Leaderboard>& leaderboard) {
    // The old countdown must stop before the new tournament is stored, or its end would be judged
    // by the state of the wrong leaderboard. With a null leaderboard the method goes no further
    // than clearing the field, which also disarms the rewards and timer buttons.
    StopTimer();
    _leaderboard = leaderboard;
    if (!leaderboard) return;
    Wire::TimeSpan timeLeft{};
    leaderboard->GetLeaderboardState(timeLeft);

    if (auto* entries = _entriesCollection.Get()) {
        entries->Clear();
        // The collection gets a list built for it from the current entries, and the rows exist
        // only after Bind, so the loop below can't move above it.
        entries->Bind(std::make_shared<Leaderboard::EntryList>(leaderboard->Entries()));
        const std::int64_t localId = _environment ? _environment->LocalRivuruvId() : 0;
        for (auto* row : entries->Items()) {
            if (auto* entryView = dynamic_cast<LeaderboardEntryView*>(row)) {
                entryView->Initialize(
                    [this](std::shared_ptr<LeaderboardEntry> entry) { OnRivuruvClicked(entry); }, localId);
                // Initialize has just changed the local id, and a row drawn by Bind would have
                // been compared with the old one.
                entryView->Redraw();
            }
        }
    }
    if (auto* title = _title.Get()) title->SetTerm(leaderboard->Title());

    const std::uint32_t place = leaderboard->PlayerPosition().Value();
    // The top rows already show places 1 to 5, so the separate row would repeat the player there.
    // Place 5 hides it, place 6 shows it, and a place of 0 hides it too.
    const bool ownRow = place > MaxEntriesPerTable;
    if (auto* row = _playerEntry.Get()) row->SetActive(ownRow);
    if (ownRow) {
        SetText(_playerPosition, std::to_string(place));
        SetText(_playerRating, std::to_string(leaderboard->PlayerRating().Value()));
        SetText(_playerName, _environment ? _environment->PlayerLocalizedName() : std::string());
        if (auto* icon = _positionIcon.Get()) icon->SetSprite(leaderboard->CommonPositionIcon());
    }

    // The text is set before the test below, so a table without a countdown shows zeros and not
    // the digits of the tournament it showed before.
    UpdateTimerText(timeLeft);
    // A tournament without a cycle (or a disabled one) has no end to count down to.
    if (timeLeft <= Wire::TimeSpan::zero() || !_leaderboardTimer) return;
    // The timer's callbacks ask this Ref before they use the captured this, so a tick that arrives
    // after the component is gone does nothing.
    Engine::Ref<Engine::Component> self(this);
    _leaderboardTimer->Start(
        timeLeft,
        [this, self] {
            if (self.Get() != nullptr) OnTournamentTimerEnd();
        },
        [this, self](Utils::TimeSpan left) {
            if (self.Get() != nullptr) UpdateTimerText(left);
        },
        {}, std::chrono::seconds(1), false);
}

void LeaderboardTableView::UpdateTimerText(Utils::TimeSpan time) {
    // Each unit is cut off the remainder left by the larger ones, and duration_cast drops the
    // fraction. For 93,784 seconds that gives 1 day, then 2 hours, 3 minutes and 4 seconds, shown
    // as "1", "02", "03" and "04".
    const auto days = std::chrono::duration_cast<std::chrono::days>(time);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(time - days);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time - days - hours);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time - days - hours - minutes);
    SetText(_tournamentDay, std::to_string(days.count()));
    SetText(_tournamentHour, Engine::Format("{0:D2}", static_cast<std::int64_t>(hours.count())));
    SetText(_tournamentMin, Engine::Format("{0:D2}", static_cast<std::int64_t>(minutes.count())));
    SetText(_tournamentSec, Engine::Format("{0:D2}", static_cast<std::int64_t>(seconds.count())));
}

void LeaderboardTableView::StopTimer() {
    if (_leaderboardTimer) _leaderboardTimer->Stop();
}

void LeaderboardTableView::RefreshLeaderboards() {
    if (_refreshAction) _refreshAction();
}

void LeaderboardTableView::OnRewardsButtonClick() {
    if (_showRewardsAction && _leaderboard) _showRewardsAction(_leaderboard);
}

void LeaderboardTableView::OnPlayerProfileButtonClick() {
    ShowPlayerProfile();
}

void LeaderboardTableView::OnTimerButtonClick() {
    if (_leaderboard && _leaderboard->CurrentState() == LeaderboardState::OnDelayAfterFinish)
        ShowTournamentEndPopup();
}

void LeaderboardTableView::OnTournamentTimerEnd() {
    if (_leaderboard && _leaderboard->CurrentState() == LeaderboardState::OnDelayAfterFinish)
        ShowTournamentEndPopup();
    // Comes last because it leads to the page's Draw, which reloads and rebinds the tables; the
    // popup above still needs this table's leaderboard.
    RefreshLeaderboards();
}

void LeaderboardTableView::OnRivuruvClicked(std::shared_ptr<LeaderboardEntry> entry) {
    if (!entry) return;
    // The player's own entry opens the own character page, without passing through the page's
    // view-model, so the FAQ button stays as it is.
    if (_environment && entry->RivuruvId() == _environment->LocalRivuruvId()) {
        ShowPlayerProfile();
        return;
    }
    if (_showProfileAction) _showProfileAction(std::move(entry));
}

void LeaderboardTableView::ShowPlayerProfile() {
    if (_environment) _environment->ShowOwnCharacterPage();
}

void LeaderboardTableView::ShowTournamentEndPopup() {
    using UI::UIElements::Popups::InfoPopupView;
    using UI::UIElements::Popups::InfoPopupViewModel;
    if (!_leaderboard || !_environment) return;
    const std::string tournament = _environment->GetTranslation(_leaderboard->TournamentTitle());
    // The translated description serves as the format pattern and the translated tournament title
    // as its argument 0, so a translation has to keep that placeholder for the title to appear.
    const std::string text =
        Engine::Format(_environment->GetTranslation(Leaderboard::TournamentEndDescription), tournament);
    ShowPopup<InfoPopupView>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(
                         Leaderboard::TournamentEndTitle, text, nullptr, Leaderboard::TournamentEndOk,
                         UI::UIElements::PopupHeaderIconType::Confirmation, false, true, false, 1000, true));
}

// ---- the page ----

void RivuruvLeaderboardPopupView::Draw(const std::shared_ptr<RivuruvLeaderboardPopupViewModel>& viewModel) {
    // Runs even for a null view-model, so a load begun for the previous one can't fill the page
    // afterwards.
    CancelLoad();
    if (!viewModel) return;
    // The linked source is cancelled either by CancelLoad or by the destruction of the view, and
    // Load has to watch only one token.
    _cancellationTokenSource.emplace(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    Utils::Extensions::ShowLoadingWhileExecuting(Load(viewModel, _cancellationTokenSource->Token())).Forget();
}

Tasks::Task<void> RivuruvLeaderboardPopupView::Load(
    std::shared_ptr<RivuruvLeaderboardPopupViewModel> viewModel, Tasks::CancellationToken token) {
    // Both parameters are taken by value, so the coroutine keeps the view-model alive while it
    // waits. Nothing of the view itself is used until the token has been checked.
    auto leaderboards = co_await viewModel->GetActiveLeaderboards();
    // The view may have been redrawn, hidden or destroyed during the wait. Reading a member before
    // this check could touch a dead view or overwrite newer tables.
    if (token.IsCancellationRequested()) co_return;
    auto* collection = _leaderboardsCollection.Get();
    if (collection == nullptr) co_return;
    collection->Clear();
    collection->Bind(std::make_shared<std::vector<std::shared_ptr<Leaderboard>>>(std::move(leaderboards)));
    for (auto* item : collection->Items()) {
        auto* table = dynamic_cast<LeaderboardTableView*>(item);
        if (table == nullptr) continue;
        table->Initialize(
            [this] { Redraw(); },
            [this](std::shared_ptr<Leaderboard> leaderboard) { ProcessClickReward(leaderboard); },
            [this](std::shared_ptr<LeaderboardEntry> entry) { ProcessClickProfile(entry); },
            viewModel->Environment());
        // Bind alone is not enough: a table drawn by it had no environment yet, so its rows could
        // not tell which one is the player's.
        table->Redraw();
    }
}

void RivuruvLeaderboardPopupView::CancelLoad() {
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        // Emptying the optional makes repeated calls harmless, which matters because
        // unsubscribing, disabling and destroying each come through here.
        _cancellationTokenSource.reset();
    }
}

void RivuruvLeaderboardPopupView::ProcessClickReward(std::shared_ptr<Leaderboard> leaderboard) {
    // Target is null when the page has no view-model, and the click is then dropped. The FAQ
    // button goes along because the view-model has no access to the view's fields.
    if (auto model = Target()) model->ProcessClickRewards(std::move(leaderboard), _buttonFAQ.Get());
}

void RivuruvLeaderboardPopupView::ProcessClickProfile(std::shared_ptr<LeaderboardEntry> entry) {
    if (auto model = Target()) model->ProcessClickProfile(std::move(entry), _buttonFAQ.Get());
}

void RivuruvLeaderboardPopupView::ProcessClickFAQ() {
    if (auto model = Target()) model->ProcessClickFAQ(_buttonFAQ.Get());
}

void RivuruvLeaderboardPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    Listen(_buttonFAQ, _faqClick);
}

void RivuruvLeaderboardPopupView::OnUnsubscribe() {
    StopListening(_buttonFAQ, _faqClick);
    CancelLoad();
    BasePopupView::OnUnsubscribe();
}

void RivuruvLeaderboardPopupView::OnDisable() {
    CancelLoad();
    BasePopupView::OnDisable();
}

void RivuruvLeaderboardPopupView::OnDestroy() {
    CancelLoad();
    BasePopupView::OnDestroy();
}

// ---- rewards and FAQ ----

void RivuruvLeaderboardRewardsPopupView::Draw(
    const std::shared_ptr<RivuruvLeaderboardRewardsPopupViewModel>& viewModel) {
    if (!viewModel || !viewModel->Leaderboard) return;
    const auto& leaderboard = *viewModel->Leaderboard;
    const std::string& id = leaderboard.Id();
    auto localization = Core::App::LocalizationService();
    auto translate = [&localization](const std::string& term) {
        // Falls back to the term when there is no service or no translation. For an id "x" the
        // title term is "tomb/x_rewards_title", and that text would be shown as it is.
        auto translation = localization ? localization->GetTranslation(term) : std::nullopt;
        return translation ? *translation : term;
    };
    SetText(_rewardTitle, translate("tomb/" + id + TitleKeyPart));
    SetText(_rewardDescription, translate("tomb/" + id + DescriptionKeyPart));
    if (auto* background = _rewardBackground.Get()) {
        const std::string name = id + BackgroundKeyPart;
        const auto* found = Core::App::RequireAssetsManager()->GetSprite(name);
        // Uses the name of the sprite that was found and otherwise the name built from the id, so
        // the background is always given a name that isn't empty.
        background->SetSprite(
            Items::View::NamedSprite(found && !found->Name().empty() ? found->Name() : name));
    }
    // Both arrays are ordered by place, so place 1 is at index 0 and place 3 at index 2. Their
    // order must match, or icons and prizes would be paired wrongly.
    const Engine::Ref<Engine::Image>* icons[] = {&_firstPlaceIcon, &_secondPlaceIcon, &_thirdPlaceIcon};
    const Engine::Ref<Items::View::RewardsView>* rewards[] = {
        &_firstPlaceRewardsView, &_secondPlaceRewardsView, &_thirdPlaceRewardsView};
    for (std::uint32_t place = 1; place <= 3; ++place) {
        if (auto* icon = icons[place - 1]->Get()) icon->SetSprite(leaderboard.GetPositionIcon(place));
        // A place without a prize shows an empty list.
        if (auto* list = rewards[place - 1]->Get()) list->ShowRewards(leaderboard.TryGetReward(place));
    }
}

void RivuruvLeaderboardFaqPopupView::Draw(const std::shared_ptr<RivuruvLeaderboardFaqPopupViewModel>&) {
    auto* scroll = _scrollRect.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    // Only y goes back to 0; x is kept so that the content's horizontal placement in the layout
    // survives.
    if (content != nullptr) content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

}  // namespace Gameplay::Lobby::Profile::Leaderboards
