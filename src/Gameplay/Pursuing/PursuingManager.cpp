/*
 * Keeps one target per pursuer id and a list of running pursuers, and answers whether a pursuit
 * may go on. Targets are raw pointers paired with the actor's lifetime token, so every lookup goes
 * through the token before the pointer is handed out. The list drives the music and the events:
 * filling it from empty starts them, emptying it ends them. Targets and the list are independent,
 * so resetting a target doesn't stop a pursuer.
 */
#include "Gameplay/Pursuing/PursuingManager.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Pursuing {

namespace {

template <class M>
void Send(const M& message) {
    if (auto bus = ::Core::App::MessageBus()) bus->SendMessage(message);
}

std::shared_ptr<const Battle::BattleModuleConfig> LimitOnly(std::int32_t minHealthForPursue) {
    auto config = std::make_shared<Battle::BattleModuleConfig>();
    config->minHealthForPursue = minHealthForPursue;
    return config;
}

}  // namespace

PursuingManager::PursuingManager(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                 std::shared_ptr<const Battle::BattleModuleConfig> battleConfig)
    : _playerInfo(std::move(playerInfo)),
      _battleConfig(battleConfig ? std::move(battleConfig) : std::make_shared<Battle::BattleModuleConfig>()) {
}

PursuingManager::PursuingManager(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                 std::int32_t minHealthForPursue)
    : PursuingManager(std::move(playerInfo), LimitOnly(minHealthForPursue)) {}

std::shared_ptr<const Battle::BattleModuleConfig> PursuingManager::BattleConfigOf(
    const std::shared_ptr<const Core::Data::GlobalConfig::GlobalConfig>& global) {
    return global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
}

std::int32_t PursuingManager::MinHealthForPursue() const {
    return _battleConfig->MinHealthForPursue();
}

bool PursuingManager::TryGetTarget(const std::string& actorId, IActor*& target) const {
    const auto found = _targets.find(actorId);
    // The token is tested before the pointer is used; an ended entry stays in the map until it is
    // overwritten, reset or disposed.
    const bool alive = found != _targets.end() && !found->second.lifetime.IsCancellationRequested();
    target = alive ? found->second.actor : nullptr;
    return alive;
}

PursuingManager::IActor* PursuingManager::TryGetTarget(const std::string& pursuerId) {
    IActor* target = nullptr;
    TryGetTarget(pursuerId, target);
    return target;
}

// A null or off-scene target erases the previous entry too, so the pursuer never keeps chasing its
// old target.
void PursuingManager::SetTarget(const std::string& actorId, IActor* target) {
    if (!target || !target->IsExistOnScene()) {
        _targets.erase(actorId);
        return;
    }
    _targets[actorId] = Target{target, target->LifetimeToken()};
}

void PursuingManager::ResetTarget(const std::string& actorId) {
    _targets.erase(actorId);
}

// The cheap refusals come first and health last. With a limit of 20, health 20 refuses and 21
// allows; without player info the answer is no.
bool PursuingManager::CanPursue(const std::string& actorId) const {
    IActor* target = nullptr;
    if (!TryGetTarget(actorId, target) || !target) return false;
    if (target->OnInteraction()) return false;
    const auto ui = ::Core::App::UIManager();
    if (ui && ui->IsInputBlockedByUI()) return false;
    if (!_playerInfo) return false;
    // Wide signed comparison: a negative limit always allows pursuit.
    return static_cast<std::int64_t>(_playerInfo->CurrentHealth()) >
           static_cast<std::int64_t>(MinHealthForPursue());
}

// Emptiness is tested before the actor is added, so only the first start plays music, while the
// event fires for each start. Its handlers run before the actor is counted. An actor started twice
// is listed twice and needs two stops.
void PursuingManager::OnPursuingStarted(IActor* actor) {
    if (_activePursuers.empty()) {
        Send(::Core::Media::PlayMusicMessage(PursuingMusicId, ::Core::Media::MusicChanelId::Pursuing));
    }
    OnPursueStarted.Invoke(actor);
    _activePursuers.push_back(actor);
}

void PursuingManager::OnPursuingStop(IActor* actor) {
    const auto found = std::find(_activePursuers.begin(), _activePursuers.end(), actor);
    if (found != _activePursuers.end()) _activePursuers.erase(found);
    // Handlers of the finish event see an empty list, and receive the actor that stopped last.
    if (!_activePursuers.empty()) return;
    Send(::Core::Media::StopMusicMessage(::Core::Media::MusicChanelId::Pursuing));
    OnPursueFinished.Invoke(actor);
}

void PursuingManager::Dispose() {
    _targets.clear();
    _activePursuers.clear();
}

}  // namespace Gameplay::Pursuing
