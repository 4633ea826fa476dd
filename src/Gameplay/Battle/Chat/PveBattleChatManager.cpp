/*
 * Chooses the lines and action phrases for the current round of a battle and announces the lines
 * through the interface's events. Start builds the context, the condition factory, the dialog and
 * the phrase pool from the current battle; without one, UpdateChat and GetActionPhrases do
 * nothing. UpdateChat stores the player's options together with their answers, and
 * SetPlayerChatOption later searches that store for the picked line. The shared context carries
 * the turn index and the ids of phrases already offered this round.
 */
#include "Gameplay/Battle/Chat/PveBattleChatManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Random.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Utils/Extensions/ArrayExtensions.h"

namespace Gameplay::Battle::Chat {

PveBattleChatManager::PveBattleChatManager(Dependencies dependencies)
    : _pveChatConfig(dependencies.config),
      _powerService(dependencies.powerService),
      _dependencies(std::move(dependencies)) {
    if (!_dependencies.battleManager)
        throw std::invalid_argument("PveBattleChatManager needs the battle manager");
    if (!_dependencies.random) throw std::invalid_argument("PveBattleChatManager needs its random source");
}

bool PveBattleChatManager::IsEnabled() const {
    return _pveChatConfig && _pveChatConfig->IsEnabled;
}

float PveBattleChatManager::DialogShowDuration() const {
    return _pveChatConfig ? _pveChatConfig->MessageShowDuration : 0.0f;
}

void PveBattleChatManager::Start(std::uint32_t turnIndex) {
    const auto& instance = _dependencies.battleManager->CurrentBattleInstance();
    if (!instance) return;
    _battleContext =
        std::make_unique<BattleContext>(instance->PlayerTeam(), instance->EnemyTeam(), turnIndex);
    // The order is fixed: the factory needs the context, and the dialog and the phrases below need
    // the factory.
    _factory = std::make_unique<BattleDialogStepConditionFactory>(*_battleContext);
    _currentBattleDialog = std::make_unique<BattleDialog>(instance->BattleDialogStepConfigs(), *_factory);
    _allActionPhrases.clear();
    if (const auto& phrases = _dependencies.phrasesManager)
        for (const auto& phrase : phrases->Phrases())
            // A phrase without a skill has nothing to use when picked: it is not offered.
            if (phrase && phrase->SkillData())
                _allActionPhrases.push_back(
                    std::make_shared<const BattleDialogActionPhrase>(phrase, *_factory));
    // The first evaluation raises events from inside Start, so a listener has to subscribe earlier
    // to hear the opening line.
    UpdateChat(turnIndex);
}

void PveBattleChatManager::StartRound(std::uint32_t currentRound) {
    // Going from round 3 to 4 empties the ids, while a second call with 4 keeps them, so
    // UpdateChat and GetActionPhrases can both call this in one round. Both check that the context
    // exists first.
    if (currentRound != _battleContext->TurnIndex) _battleContext->PhrasesUsedThisRoundIds.clear();
    _battleContext->TurnIndex = currentRound;
}

void PveBattleChatManager::UpdateChat(std::uint32_t currentRound) {
    // Without a started battle there is nothing to say.
    if (!_battleContext) return;
    StartRound(currentRound);
    _currentDialogStep = _currentBattleDialog->GetDialogStep(*_battleContext);
    const auto& players = _battleContext->PlayerTeam;
    // Only the first member of the player's team counts here, whereas one living enemy anywhere in
    // its team is enough below.
    const bool playerStanding =
        !players.empty() && players.front() && players.front()->BattleCharacter().Health > 0;
    const auto& enemies = _battleContext->EnemyTeam;
    const bool enemyStanding = std::any_of(enemies.begin(), enemies.end(), [](const auto& enemy) {
        return enemy && enemy->BattleCharacter().IsAlive();
    });
    // Emptied first, so a turn without a step or a standing player leaves no options from the turn
    // before.
    _selectedOptionWithAnswers.clear();
    _selectedPhrases.clear();
    if (_currentDialogStep && playerStanding) {
        _selectedOptionWithAnswers = _currentDialogStep->PlayerOptions;
        for (const auto& option : _selectedOptionWithAnswers) _selectedPhrases.push_back(option.Option);
    }
    // Raised even when the list is empty, so listeners can drop old lines, and before the enemy
    // speaks, so PlayerChatOptions is already current by then.
    OnPlayerPhrasesRefreshed.Invoke();
    if (!_currentDialogStep || !enemyStanding || _currentDialogStep->EnemyOptions.empty()) return;
    const auto& options = _currentDialogStep->EnemyOptions;
    const auto& picked =
        options[static_cast<std::size_t>(_dependencies.random->Range(0, static_cast<int>(options.size())))];
    Replics answers(picked.Answers.begin(), picked.Answers.end());
    OnEnemySelectedPhrase.Invoke(picked.Option, answers);
}

// The option is matched by pointer, so it must be one handed out by PlayerChatOptions; an equal
// text in another object gets no answer. The event is raised either way, with a null answer when
// nothing matches or the entry has none.
void PveBattleChatManager::SetPlayerChatOption(const Replic& option) {
    Replic answer;
    const auto entry =
        std::find_if(_selectedOptionWithAnswers.begin(), _selectedOptionWithAnswers.end(),
                     [&](const auto& candidate) { return candidate.Option.get() == option.get(); });
    if (option && entry != _selectedOptionWithAnswers.end() && !entry->Answers.empty())
        answer = entry->Answers[static_cast<std::size_t>(
            _dependencies.random->Range(0, static_cast<int>(entry->Answers.size())))];
    OnPlayerSelectedPhrase.Invoke(option, answer);
}

OfferedPhrases PveBattleChatManager::GetActionPhrases(std::uint32_t currentRound) {
    if (!_battleContext) return {};
    StartRound(currentRound);
    const auto level = _powerService ? _powerService->CurrentPowerLevelStatic() : nullptr;
    const float chance = level ? level->PhrasesChance : 0.0f;
    // With a chance of 0.25, a draw of 0.6 offers nothing and a draw of 0.1 goes on. A failed draw
    // marks no phrase as used.
    if (_dependencies.random->Value() > chance) return {};
    OfferedPhrases candidates;
    for (const auto& phrase : _allActionPhrases)
        if (!_battleContext->PhrasesUsedThisRoundIds.contains(phrase->ActionPhraseData->StaticId()) &&
            AllConditionsHold(phrase->Conditions, *_battleContext))
            candidates.push_back(phrase);
    // Shuffled before the cut, so five candidates give a random three and not the first three of
    // the pool.
    Utils::Extensions::Shuffle(candidates, *_dependencies.random);
    if (candidates.size() > ActionPhrasesCount) candidates.resize(ActionPhrasesCount);
    // A phrase counts as used once offered, picked or not, so another call in the same round can
    // only bring different ones.
    for (const auto& phrase : candidates)
        _battleContext->PhrasesUsedThisRoundIds.insert(phrase->ActionPhraseData->StaticId());
    return candidates;
}

}  // namespace Gameplay::Battle::Chat
