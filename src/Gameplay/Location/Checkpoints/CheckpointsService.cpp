/*
 * Gates checkpoint visits by the time since the last accepted one, sends accepted ones to the
 * server, and deducts blood when a checkpoint is used. The two flows share no state: a visit reads
 * and writes the last visit time, while a use touches only the player's blood item. Both wait on
 * the network, and in both the order of local changes around that wait matters: the visit time is
 * set before it, the blood is taken after it.
 */
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/PveStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Location::Checkpoints {

namespace {

// Floors to whole seconds first, because the server clock's type may be finer than the system
// clock's. The text has 19 characters for a four-digit year, which fits the buffer with its
// terminator.
std::string FormatUtc(Meta::NetworkManager::ServerTime::DateTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t stamp = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(seconds));
    std::tm parts{};
    gmtime_r(&stamp, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

// Penalty and cooldown are copied here and not read again from the configuration, so a later
// configuration change doesn't reach an existing service.
CheckpointsService::CheckpointsService(ILocationManager& locationManager, ILocationNetwork& network,
                                       Player::PlayerInfo& playerInfo, Settings settings)
    : _locationManager(locationManager),
      _network(network),
      _playerInfo(playerInfo),
      _bloodForCheckpoint(settings.bloodForCheckpoint),
      _cooldown(std::chrono::seconds(settings.cooldownSeconds)) {}

CheckpointsService::Settings CheckpointsService::SettingsFromGlobalConfig() {
    Settings settings;
    auto global = Core::App::GlobalConfig();
    if (!global) return settings;
    try {
        if (const auto& statics = global->StaticConfigs())
            if (auto pve = statics->Get<GameShared::Static::Core::PveStatic>())
                settings.bloodForCheckpoint = pve->BloodForCheckpoint;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("CheckpointsService no pve record: ") + error.what());
    }
    // A separate try block, so a failure while reading the penalty still lets the cooldown load,
    // and a failure here keeps the penalty already read.
    try {
        settings.cooldownSeconds = global->ClientConfigCheckpoints().cooldownSeconds;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("CheckpointsService no checkpoints configuration: ") +
                                  error.what());
    }
    return settings;
}

CheckpointsService::DateTime CheckpointsService::Now() const {
    return _network.ServerTime().CurrentServerTime();
}

// With a cooldown of 10 seconds, a visit exactly 10 seconds after the last is refused and one at
// 11 seconds passes.
bool CheckpointsService::IsCheckpointVisitAvailable() const {
    if (!_lastCheckpointTime) return true;
    return Now() - *_lastCheckpointTime > _cooldown;
}

Tasks::Task<void> CheckpointsService::CheckpointVisitedAsync(std::string checkpointId,
                                                             Engine::Vector3 position) {
    if (!IsCheckpointVisitAvailable()) co_return;
    // Raised before the new stamp is set, so a subscriber that reads LastCheckpointTime during
    // this call gets the previous visit.
    OnCheckpointVisited.Invoke();
    // Taken before the wait, so the position is stored under the location where the visit happened
    // even if the current one changes meanwhile.
    std::string locationId = _locationManager.CurrentLocationId();
    // Stamped before the call: a second visit while the call is in flight is dropped.
    const DateTime stamp = Now();
    _lastCheckpointTime = stamp;
    const GameShared::Config::SharedVector3 shared(position.x, position.y, position.z);
    co_await _network.SetLocationCheckpointAsync(std::move(locationId), shared);
    // Reached only when the server call succeeds. The checkpoint id appears only in this line and
    // isn't sent, and the local stamp keeps the logged time that of this visit.
    Engine::Debug::Log(Engine::Format("CheckpointSaved {0} | Position: {1} | LastCheckpointTime: {2}",
                                      checkpointId, shared.ToString(), FormatUtc(stamp)));
}

Tasks::Task<void> CheckpointsService::UseCheckpointAsync(std::string locationId) {
    (void)co_await _network.UseLocationCheckpointAsync(std::move(locationId));
    ApplyCheckpointPenalty();
}

void CheckpointsService::ApplyCheckpointPenalty() {
    // Read after the server call has finished, so blood gained or spent during the wait is
    // counted.
    auto blood = _playerInfo.Inventory().GetItemOrCreate(Items::ItemID::CurrencyBlood);
    // Wide enough that neither a large penalty nor a negative count wraps.
    const std::int64_t left = static_cast<std::int64_t>(blood->Count()) - _bloodForCheckpoint;
    // A count of 80 with a penalty of 50 leaves 30; a count of 30 gives -20, stored as 0.
    blood->SetCount(static_cast<std::int32_t>(std::max<std::int64_t>(left, 0)));
}

}  // namespace Gameplay::Location::Checkpoints
