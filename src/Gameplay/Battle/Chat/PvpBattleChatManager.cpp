/*
 * Offers the player a random selection of the configured lines, sends the picked one to the server
 * and turns incoming chat messages into enemy lines. The constructor makes the first selection and
 * subscribes to the messages; Start adds the battle's turn subscription, after which each finished
 * turn draws a new selection. A line travels as its Text, which is looked up among the options on
 * arrival. Dispose ends both subscriptions, whose handlers call into this object.
 */
#include "Gameplay/Battle/Chat/PvpBattleChatManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Random.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Utils/Extensions/ArrayExtensions.h"

namespace Gameplay::Battle::Chat {

using GameShared::Pvp::Message::PvpChatMessage;

namespace {

// A failed send is not the player's to see: the line is already on screen.
Tasks::Task<void> SendLine(std::function<Tasks::Task<void>(std::string)> send, std::string key) {
    // The function and the key are taken by value because the caller does not wait, and the send
    // may finish after the manager is gone.
    try {
        co_await send(key);
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning("PvpBattleChatManager the line " + key + " was not sent: " + error.what());
    }
}

}  // namespace

PvpBattleChatManager::PvpBattleChatManager(Dependencies dependencies)
    : _pvpChatConfig(dependencies.config), _dependencies(std::move(dependencies)) {
    if (!_dependencies.battleManager)
        throw std::invalid_argument("PvpBattleChatManager needs the battle manager");
    if (!_dependencies.sendPvpChatMessage || !_dependencies.random)
        throw std::invalid_argument(
            "PvpBattleChatManager needs the server's chat command and a random source");
    RefreshChatOptions();
    if (auto* messages = _dependencies.messages)
        _pushSubscription = messages->SubscribeOnMessageReceive<PvpChatMessage>(
            GameShared::MessageId::PvpChatMessage,
            [this](const PvpChatMessage& message) { OnPvpChatMessageReceived(message); });
}

PvpBattleChatManager::~PvpBattleChatManager() {
    Dispose();
}

void PvpBattleChatManager::Dispose() {
    // The reset below makes a second Dispose skip this, which matters because the destructor calls
    // it again.
    if (_pushSubscription && _dependencies.messages)
        _dependencies.messages->UnsubscribeFromMessageReceive<PvpChatMessage>(
            GameShared::MessageId::PvpChatMessage, *_pushSubscription);
    _pushSubscription.reset();
    _turnFinished.Unsubscribe();
}

void PvpBattleChatManager::RefreshChatOptions() {
    const auto& options = _pvpChatConfig.Options;
    // Four lines to display out of three options stops here: the earlier selection stays and no
    // event is raised. Without the check, the copy below would run past the end of the list.
    if (_pvpChatConfig.OptionsCountToDisplay < 0 ||
        options.size() < static_cast<std::size_t>(_pvpChatConfig.OptionsCountToDisplay)) {
        Engine::Debug::LogError(
            "Can't refresh chat options. Options count is less than options count to display");
        return;
    }
    // Reorders the whole list and drops nothing, so an incoming line is still found even if it is
    // not in the current selection.
    Utils::Extensions::Shuffle(_pvpChatConfig.Options, *_dependencies.random);
    _selectedPhrases.assign(_pvpChatConfig.Options.begin(),
                            _pvpChatConfig.Options.begin() + _pvpChatConfig.OptionsCountToDisplay);
    OnPlayerPhrasesRefreshed.Invoke();
}

void PvpBattleChatManager::Start(std::uint32_t) {
    OnBattleStarted();
}

void PvpBattleChatManager::OnBattleStarted() {
    const auto& instance = _dependencies.battleManager->CurrentBattleInstance();
    if (!instance) return;
    _turnFinished = instance->OnViewTurnFinished.Subscribe(
        [this](const NewBattle::Core::TurnResult& result) { OnTurnFinished(result); });
}

void PvpBattleChatManager::OnTurnFinished(const NewBattle::Core::TurnResult&) {
    RefreshChatOptions();
}

void PvpBattleChatManager::SetPlayerChatOption(const Replic& option) {
    // The answer is null because the opponent's reply comes as a message of its own. The event
    // precedes the send, so the line does not wait for the server.
    OnPlayerSelectedPhrase.Invoke(option, nullptr);
    if (!option) return;
    SendLine(_dependencies.sendPvpChatMessage, option->Text).Forget();
}

void PvpBattleChatManager::OnPvpChatMessageReceived(const PvpChatMessage& message) {
    const auto& options = _pvpChatConfig.Options;
    const auto found = std::find_if(options.begin(), options.end(), [&](const auto& line) {
        return line && line->Text == static_cast<const std::string&>(message.Message);
    });
    // A text that matches no option is not passed on; listeners get a null line instead.
    OnEnemySelectedPhrase.Invoke(found == options.end() ? nullptr : Replic(*found), Replics{});
}

}  // namespace Gameplay::Battle::Chat
