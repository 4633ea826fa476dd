/*
 * Plays the exchange of lines between player and enemy in battle, and offers timed action phrase
 * cards beside it. Events from the chat manager start a speech bubble, and the callback given to
 * the bubble takes the next step: the player's line leads to the enemy's answer, and an enemy's
 * line leads to the options offered next or, with none, to the end of the exchange. The manager's
 * playing flag is raised when a line starts and lowered when no answer or options remain. Init
 * must run first, as it supplies the manager, the callbacks and the duration shared by lines and
 * cards.
 */
#include "Gameplay/Battle/Chat/ChatPanel.h"

#include <chrono>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Time.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/BattleDialog.h"
#include "Tasks/Waits.h"

namespace Gameplay::Battle::Chat {

namespace {

void PlaySound(::Core::Media::SoundId sound) {
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, nullptr));
}

}  // namespace

// ---- speech bubble ----

void BattleActorSpeechBubbleView::Awake() {
    if (auto* shown = transition.Get()) shown->Hide(false, nullptr);
}

void BattleActorSpeechBubbleView::ShowSpeech(const Replic& line, std::function<void()> callback,
                                             float showDuration) {
    // A null line returns without keeping the callback, so callers whose next step depends on it
    // check the line first, as both panel handlers do.
    if (!line) return;
    _shownTerm = line->Text;
    if (auto* text = speechText.Get()) text->SetTerm(line->Text);
    if (auto* shown = transition.Get()) shown->Show(true, nullptr);
    if (line->Sound != ::Core::Media::SoundId::None) {
        // The stop goes out before the new sound, so that it applies to the earlier line and not
        // to this one. A line without a sound sends neither.
        PlaySound(::Core::Media::SoundId::StopDialog);
        PlaySound(line->Sound);
    }
    _showTimer = showDuration;
    // A second line on a bubble still showing sets the timer anew; both callbacks run when it runs out.
    _callbacks.push_back(callback ? std::move(callback) : [] {});
}

void BattleActorSpeechBubbleView::Update() {
    if (_callbacks.empty()) return;
    _showTimer -= Engine::Time::DeltaTime();
    if (_showTimer > 0.0f) return;
    if (auto* shown = transition.Get()) shown->Hide(true, nullptr);
    // The list is moved out and emptied before the calls, so a callback that shows another line on
    // this bubble adds to a fresh list instead of the one being walked. The hide comes earlier for
    // the same reason: it cannot undo that new Show.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) callback();
}

// ---- panel ----

void ChatPanel::Init(std::shared_ptr<IBattleChatManager> battleChatManager,
                     ActionPhraseClicked onActionPhraseClicked) {
    // Drops the former manager's events and the button listeners, so a repeated Init does not make
    // one click or event act twice.
    Unsubscribe();
    _battleChatManager = std::move(battleChatManager);
    _onActionPhraseClicked = std::move(onActionPhraseClicked);
    _isOpened = false;
    SetOpenChatButtonEnabled(true);
    SetCloseSpeechButtonShown(false);
    // Without a manager the panel stays closed, and its buttons get no listeners.
    if (!_battleChatManager) return;
    auto& chat = *_battleChatManager;
    _managerEvents.push_back(chat.OnPlayerSelectedPhrase.Subscribe(
        [this](const Replic& option, const Replic& answer) { OnPlayerSelectedPhrase(option, answer); }));
    _managerEvents.push_back(chat.OnEnemySelectedPhrase.Subscribe(
        [this](const Replic& option, const Replics& answers) { OnEnemySelectedPhrase(option, answers); }));
    _managerEvents.push_back(chat.OnRequestSelectPhrases.Subscribe(
        [this](const Replics& options) { OnRequestSelectPhrases(options); }));
    _managerEvents.push_back(chat.OnPlayerPhrasesRefreshed.Subscribe([this] { OnPlayerPhrasesRefreshed(); }));
    if (auto* button = openChatButton.Get()) button->OnClick().AddListener(_openChat);
    if (auto* button = closeSpeechButton.Get()) button->OnClick().AddListener(_closeSpeech);
    RefreshOptionsArea();
    OnPlayerPhrasesRefreshed();
    _timerShowTime = chat.DialogShowDuration();
}

// Init calls this before anything was subscribed, so removing a listener that was never added has
// to do nothing.
void ChatPanel::Unsubscribe() {
    _managerEvents.clear();
    if (auto* button = openChatButton.Get()) button->OnClick().RemoveListener(_openChat);
    if (auto* button = closeSpeechButton.Get()) button->OnClick().RemoveListener(_closeSpeech);
}

void ChatPanel::OnDisable() {
    Unsubscribe();
    UIElement::OnDisable();
}

void ChatPanel::OnDestroy() {
    // Cancelling ends a pending HideCardsAfter before it can touch the destroyed panel.
    _lifetime.Cancel();
    Unsubscribe();
    UIElement::OnDestroy();
}

// Controls whether the button can be pressed; whether it is visible at all is decided in
// OnPlayerPhrasesRefreshed.
void ChatPanel::SetOpenChatButtonEnabled(bool value) {
    if (auto* button = openChatButton.Get()) button->SetInteractable(value);
    for (const auto& object : openChatEnabledObjects)
        if (auto* live = object.Get()) live->SetActive(value);
    for (const auto& object : openChatDisabledObjects)
        if (auto* live = object.Get()) live->SetActive(!value);
}

void ChatPanel::SetCloseSpeechButtonShown(bool value) {
    if (auto* button = closeSpeechButton.Get()) button->GetGameObject()->SetActive(value);
}

void ChatPanel::RefreshOptionsArea() {
    if (auto* area = openStateTransition.Get()) {
        if (_isOpened)
            area->Show(true, nullptr);
        else
            area->Hide(true, nullptr);
    }
    if (!_isOpened) _shownOptions.clear();
}

void ChatPanel::OnPlayerPhrasesRefreshed() {
    // No manager counts as no options, and the button is hidden.
    const bool any = _battleChatManager && !_battleChatManager->PlayerChatOptions().empty();
    if (auto* button = openChatButton.Get()) button->GetGameObject()->SetActive(any);
}

void ChatPanel::DrawOptions(const Replics& lines) {
    _shownOptions.clear();
    auto drawn = std::make_shared<std::vector<std::shared_ptr<const ChatOption>>>();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        // The letter follows the position in the given list, so a null line leaves a gap: a line,
        // a null and a line become "A" and "C".
        _shownOptions.emplace_back(ChatOptionLetter(i), lines[i]);
        drawn->push_back(std::make_shared<const ChatOption>(_shownOptions.back()));
    }
    auto* list = optionsCollectionDrawer.Get();
    if (!list) return;
    list->Bind(std::move(drawn));
    // Rows are fetched after Bind, so that the click action reaches the rows of the new lines.
    for (auto* child : list->Items())
        if (auto* row = dynamic_cast<ChatOptionDrawer*>(child))
            row->Init([this](const ChatOption& option) { OnOptionClicked(option); });
}

// The enemy's line; afterwards its answers are offered.
void ChatPanel::OnEnemySelectedPhrase(const Replic& option, const Replics& answers) {
    if (!option || !_battleChatManager) {
        // A missing line ends the exchange here. This is also how a player's line without an
        // answer lowers the flag that OnPlayerSelectedPhrase raised.
        if (_battleChatManager) _battleChatManager->SetIsPlayingDialog(false);
        return;
    }
    _battleChatManager->SetIsPlayingDialog(true);
    SetCloseSpeechButtonShown(true);
    auto* bubble = enemySpeechBubble.Get();
    // The answers are captured by value, because the callback runs in a later frame, when the
    // event's arguments may be gone.
    auto next = [this, answers] {
        SetCloseSpeechButtonShown(false);
        OnRequestSelectPhrases(answers);
    };
    // With no bubble to time the line, the next step follows at once, so the exchange does not
    // stall.
    if (!bubble) {
        next();
        return;
    }
    bubble->ShowSpeech(option, std::move(next), _timerShowTime);
}

// The player is offered lines: the exchange, and with it the battle, waits for a pick.
void ChatPanel::OnRequestSelectPhrases(const Replics& options) {
    if (!_battleChatManager) return;
    // Nothing to pick means the exchange is over. OnPlayerSelectedPhrase relies on this by passing
    // an empty list along with the enemy's answer.
    if (options.empty()) {
        _battleChatManager->SetIsPlayingDialog(false);
        return;
    }
    _isOpened = true;
    RefreshOptionsArea();
    DrawOptions(options);
}

void ChatPanel::OnOptionClicked(const ChatOption& option) {
    if (_battleChatManager) _battleChatManager->SetPlayerChatOption(option.Replic);
}

// The player's line; afterwards the enemy's answer ends the exchange.
void ChatPanel::OnPlayerSelectedPhrase(const Replic& option, const Replic& answer) {
    if (!option || !_battleChatManager) return;
    _isOpened = false;
    RefreshOptionsArea();
    // The chat cannot be opened while the player's line shows; the callback enables it again
    // before the enemy answers.
    SetOpenChatButtonEnabled(false);
    SetCloseSpeechButtonShown(true);
    _battleChatManager->SetIsPlayingDialog(true);
    auto next = [this, answer] {
        SetOpenChatButtonEnabled(true);
        SetCloseSpeechButtonShown(false);
        OnEnemySelectedPhrase(answer, Replics{});
    };
    auto* bubble = playerSpeechBubble.Get();
    if (!bubble) {
        next();
        return;
    }
    bubble->ShowSpeech(option, std::move(next), _timerShowTime);
}

void ChatPanel::OnOpenChatClicked() {
    _isOpened = !_isOpened;
    RefreshOptionsArea();
    // The options are asked for at each opening, so the list shows what the manager holds at that
    // moment.
    if (_isOpened && _battleChatManager) DrawOptions(_battleChatManager->PlayerChatOptions());
}

void ChatPanel::OnCloseSpeechClicked() {
    // One button serves both speakers, so both bubbles are told to hide.
    if (auto* bubble = playerSpeechBubble.Get()) bubble->HideCurrentSpeech();
    if (auto* bubble = enemySpeechBubble.Get()) bubble->HideCurrentSpeech();
}

void ChatPanel::UpdatePhrases(std::uint32_t currentRound) {
    // While cards are on screen neither they nor the chat are updated, so a running offer keeps
    // its cards and countdown.
    if (_isActionPhrasesOpened || !_battleChatManager) return;
    _battleChatManager->UpdateChat(currentRound);
    const auto phrases = _battleChatManager->GetActionPhrases(currentRound);
    // The opened flag is still false here, so a later call can try again.
    if (phrases.empty()) return;
    _isActionPhrasesOpened = true;
    _cards.clear();
    for (std::size_t i = 0; i < phrases.size(); ++i)
        if (phrases[i] && phrases[i]->ActionPhraseData)
            _cards.push_back(Card{phrases[i]->ActionPhraseData,
                                  ChatOption(ChatOptionLetter(i), phrases[i]->ActionPhraseData->Replic()),
                                  ActionPhraseState::Default});
    if (auto* list = actionPhrasesCollectionDrawer.Get()) {
        auto drawn = std::make_shared<std::vector<std::shared_ptr<const ActionPhraseData>>>();
        for (const auto& card : _cards) drawn->push_back(card.phrase);
        list->Bind(std::move(drawn));
        const auto children = list->Items();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* drawer = dynamic_cast<ActionPhraseDrawer*>(children[i]);
            if (!drawer) continue;
            // SetIndex goes after the list's Bind, as it reads each drawer's phrase.
            drawer->SetIndex(i);
            drawer->Show(
                [this](const std::shared_ptr<const ActionPhraseData>& phrase) {
                    OnActionPhraseCardClicked(phrase);
                },
                _timerShowTime);
        }
    }
    // Each offer gets its own number. If offer 3 is hidden early and offer 4 appears, the wait of
    // offer 3 finds 3 != 4 and leaves the new cards alone.
    HideCardsAfter(_timerShowTime, ++_offer, _lifetime.Token()).Forget();
    _selectedActionPhrase = nullptr;
}

Tasks::Task<void> ChatPanel::HideCardsAfter(float seconds, std::uint64_t offer,
                                            Tasks::CancellationToken token) {
    try {
        co_await Tasks::Delay(std::chrono::duration<float>(seconds), Tasks::DelayType::DeltaTime, token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;  // the panel is gone
    }
    // The token is the coroutine's own copy and is tested first; _offer belongs to the panel and
    // is read only if the token was not cancelled.
    if (token.IsCancellationRequested() || offer != _offer) co_return;
    ClearCards();
}

void ChatPanel::ClearCards() {
    _cards.clear();
    if (auto* list = actionPhrasesCollectionDrawer.Get()) list->Clear();
    // Lowering the flag lets UpdatePhrases make the next offer.
    _isActionPhrasesOpened = false;
}

void ChatPanel::OnActionPhraseCardClicked(const std::shared_ptr<const ActionPhraseData>& phrase) {
    // Only the first click of an offer counts; UpdatePhrases clears the selection for the next
    // one.
    if (_selectedActionPhrase || !phrase) return;
    _selectedActionPhrase = phrase;
    if (_onActionPhraseClicked) _onActionPhraseClicked(*phrase);
    for (auto& card : _cards)
        card.state = card.phrase == phrase ? ActionPhraseState::Selected : ActionPhraseState::Inactive;
    SetCardStates();
}

void ChatPanel::SetCardStates() {
    auto* list = actionPhrasesCollectionDrawer.Get();
    if (!list) return;
    for (auto* child : list->Items()) {
        auto* drawer = dynamic_cast<ActionPhraseDrawer*>(child);
        if (!drawer) continue;
        // Drawers are matched to cards by bound phrase, so the order of the list's items does not
        // matter.
        for (const auto& card : _cards)
            if (card.phrase == drawer->Target()) drawer->SetState(card.state);
    }
}

// The pending wait is not cancelled; if no new offer came meanwhile, it just clears an empty list.
void ChatPanel::HideChat() {
    _isOpened = false;
    RefreshOptionsArea();
    ClearCards();
}

}  // namespace Gameplay::Battle::Chat
