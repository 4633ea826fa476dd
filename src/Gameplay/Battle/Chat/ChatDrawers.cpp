/*
 * Fills the battle chat's widgets from the data bound to them and turns button clicks into calls
 * to the owner's callbacks. A phrase card builds one lettered line in SetIndex and binds it to its
 * line drawers, whose clicks come back through OnButtonClicked and leave as the bound phrase. The
 * order is Bind, then SetIndex, then Show, because SetIndex reads the bound phrase and Show starts
 * the countdown that Update runs down. The popup card wraps such a phrase card and adds a delete
 * button, without starting a countdown.
 */
#include "Gameplay/Battle/Chat/ChatDrawers.h"

#include <optional>

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Services/Localization/ILocalizationService.h"
#include "Utils/TextUtils.h"

namespace Gameplay::Battle::Chat {

namespace {

// With no localization service, or no translation for the term, the term itself is shown, so a
// line is not left blank.
std::string Translated(const std::string& term) {
    auto localization = ::Core::App::LocalizationService();
    auto translation = localization ? localization->GetTranslation(term) : std::nullopt;
    return translation ? *translation : term;
}

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool value) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(value);
}

}  // namespace

std::string ChatOptionLetter(std::size_t index) {
    const auto& alphabet = Utils::TextUtils::Alphabet();
    return index < alphabet.size() ? alphabet[index] : std::string();
}

// ---- a lettered line ----

void ChatOptionDrawer::Subscribe(const std::shared_ptr<const ChatOption>& option) {
    // The listener is the member _click, so that Unsubscribe can remove the very same one. A null
    // option adds none, and its button does nothing.
    if (auto* live = button.Get(); live && option) live->OnClick().AddListener(_click);
}

void ChatOptionDrawer::Unsubscribe(const std::shared_ptr<const ChatOption>&) {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
}

void ChatOptionDrawer::Draw(const std::shared_ptr<const ChatOption>& option) {
    if (!option) return;
    if (auto* letter = optionLetterText.Get()) letter->SetText(option->Letter);
    if (auto* text = optionText.Get()) {
        // The translation is an argument, so braces inside it are shown as they are.
        text->SetText(Engine::Format(optionTextFormat,
                                     option->Replic ? Translated(option->Replic->Text) : std::string()));
    }
}

void ChatOptionDrawer::Click() {
    if (auto option = Target(); option && _onClick) _onClick(*option);
}

// ---- an action phrase card ----

ActionPhraseDrawer::~ActionPhraseDrawer() = default;

// A null phrase still binds nullptr, so the reward card does not keep the former phrase's reward.
void ActionPhraseDrawer::Draw(const std::shared_ptr<const ActionPhraseData>& phrase) {
    if (auto* reward = rewardVisualDataDrawer.Get()) reward->Bind(phrase ? phrase->RewardData() : nullptr);
}

// _state and the click callback stay as they were; the next Show sets both.
void ActionPhraseDrawer::OnClear() {
    if (auto* reward = rewardVisualDataDrawer.Get()) reward->Clear();
    for (const auto& drawer : chatOptionDrawers)
        if (auto* live = drawer.Get()) live->Clear();
    if (auto* skill = skillDataDrawer.Get()) skill->Clear();
    _option = nullptr;
    _timerStarted = false;
}

// Needs a bound phrase: index 1 then gives letter "B" with the phrase's line, while no phrase
// binds null everywhere. The line drawers share one ChatOption.
void ActionPhraseDrawer::SetIndex(std::size_t index) {
    const auto phrase = Target();
    _option =
        phrase ? std::make_shared<const ChatOption>(ChatOptionLetter(index), phrase->Replic()) : nullptr;
    for (const auto& drawer : chatOptionDrawers) {
        auto* live = drawer.Get();
        if (!live) continue;
        live->Bind(_option);
        live->Init([this](const ChatOption& option) { OnButtonClicked(option); });
    }
    if (auto* skill = skillDataDrawer.Get()) skill->Bind(phrase ? phrase->SkillData() : nullptr);
}

void ActionPhraseDrawer::Show(Clicked onActionPhraseClicked, float showTime) {
    _onButtonClicked = std::move(onActionPhraseClicked);
    _showTime = showTime;
    _timer = showTime;
    _timerStarted = true;
    SetState(ActionPhraseState::Default);
}

// Hidden matches none of the three groups, so it switches them all off. An object listed in two
// groups ends as the later call leaves it.
void ActionPhraseDrawer::SetState(ActionPhraseState state) {
    _state = state;
    SetActive(defaultStateObjects, state == ActionPhraseState::Default);
    SetActive(selectedStateObjects, state == ActionPhraseState::Selected);
    SetActive(inactiveStateObjects, state == ActionPhraseState::Inactive);
}

void ActionPhraseDrawer::OnButtonClicked(const ChatOption&) {
    if (_onButtonClicked) _onButtonClicked(Target());
}

void ActionPhraseDrawer::Update() {
    if (!_timerStarted) return;
    _timer -= Engine::Time::DeltaTime();
    // With _showTime 4 and 1 second left the bar gets 0.25; a zero duration gives 0 instead of a
    // division by zero.
    if (auto* bar = progressBar.Get()) bar->SetProgress(_showTime > 0.0f ? _timer / _showTime : 0.0f);
    // Running out only stops the bar; taking the card away is left to its owner.
    if (_timer < 0.0f) _timerStarted = false;
}

// ---- a card of the phrase list ----

void ActionPhrasePopupDrawer::Subscribe(const std::shared_ptr<const ActionPhraseData>& phrase) {
    if (auto* live = deleteButton.Get(); live && phrase) live->OnClick().AddListener(_delete);
}

void ActionPhrasePopupDrawer::Unsubscribe(const std::shared_ptr<const ActionPhraseData>&) {
    if (auto* live = deleteButton.Get()) live->OnClick().RemoveListener(_delete);
}

void ActionPhrasePopupDrawer::Draw(const std::shared_ptr<const ActionPhraseData>& phrase) {
    auto* card = actionPhraseDrawer.Get();
    if (!card) return;
    // Bind must come first, since SetIndex takes the line and skill from the card's bound phrase.
    card->Bind(phrase);
    card->SetIndex(0);
}

void ActionPhrasePopupDrawer::OnClear() {
    if (auto* card = actionPhraseDrawer.Get()) card->Clear();
}

void ActionPhrasePopupDrawer::DeleteClicked() {
    if (auto phrase = Target(); phrase && _onDeleteButtonClicked) _onDeleteButtonClicked(phrase);
}

}  // namespace Gameplay::Battle::Chat
