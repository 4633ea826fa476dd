#include "Gameplay/Saving/SavingManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Event.h"
#include "Engine/Tween.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SaveJson.h"
#include "Gameplay/Saving/SaveStore.h"

namespace Gameplay::Saving {

namespace {

struct State {
    SaveList saveDatas;
    std::shared_ptr<Data::PlayerSaveData> currentSaveData;
    std::shared_ptr<ISaveStore> store;
    bool isInitialized = false;
    bool isSaveScheduled = false;
    Engine::Tweens::Handle saveCall = 0;
    std::shared_ptr<Player::PlayerInfo> playerInfo;
    Engine::Subscription playerInfoUpdated;
    // Moves asked for before Initialize (from, to), in order; kept across Deinitialize.
    std::vector<std::pair<std::string, std::string>> pendingMigrations;
};

State& TheState() {
    static State state;
    return state;
}

ISaveStore& Store() {
    auto& store = TheState().store;
    if (!store) store = std::make_shared<PlayerPrefsSaveStore>();
    return *store;
}

const std::string& SaveTweenKey() {
    static const std::string key = std::to_string(SavingManager::SaveTweenId);
    return key;
}

// A saved battle holds no more fighters than the battle configuration has places for. Data that names no
// places bounds it by a fixed number instead, so that the player's own interrupted battle is not lost.
Battle::BattleTeamLimits SavedBattleLimits() {
    const auto global = Core::App::GlobalConfig();
    const auto battle = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
    auto limits = battle ? battle->TeamLimits() : Battle::BattleTeamLimits{};
    if (limits.PlayerTeam == 0 && limits.EnemyTeam == 0) limits = Battle::UnconfiguredBattleTeamLimits;
    return limits;
}

void WriteList() {
    Store().Write(WriteSaveText(TheState().saveDatas));
}

// The moves the sign-in asked for before this Initialize: the stored data goes to the new address (its
// record, made when missing) and the old record goes; one write when anything moved.
void ApplyPendingMigrations() {
    auto& state = TheState();
    const auto moves = std::exchange(state.pendingMigrations, {});
    bool moved = false;
    for (const auto& [from, to] : moves) {
        auto source = SavingManager::DataByGuid(from);
        if (!source || from == to) continue;
        auto target = SavingManager::DataByGuid(to);
        if (!target) {
            target = std::make_shared<Data::PlayerSaveData>(to, Data::PlayerInfoData::CurrentSaveVersion);
            state.saveDatas.push_back(target);
        }
        target->playerInfoData = source->playerInfoData;
        state.saveDatas.erase(std::find(state.saveDatas.begin(), state.saveDatas.end(), source));
        Engine::Debug::Log("[SavingManager Initialize] the local save of " + from + " moved to " + to);
        moved = true;
    }
    if (!moved) return;
    try {
        WriteList();
    } catch (const std::exception& error) {
        // The moved records stay in the list; the next save writes them.
        Engine::Debug::LogError(std::string("[SavingManager Initialize] writing the moved save failed: ") +
                                error.what());
    }
}

void OnPlayerInfoUpdated() {
    auto& state = TheState();
    // A pending call that the frame loop dropped (its tweens are cleared when a runtime ends) is made
    // again, so that the pending mark cannot outlive it.
    if (state.isSaveScheduled && Engine::Tweens::IsRunning(state.saveCall)) return;
    state.isSaveScheduled = true;
    Engine::TweenOptions options;
    options.delay = 0.01f;
    options.unscaledTime = true;
    options.id = SaveTweenKey();
    state.saveCall = Engine::Tweens::To(
        0.0f, 1.0f, 0.0f, nullptr,
        [] {
            // A failed write is already logged; it must not break the frame loop's other tweens.
            try {
                SavingManager::DoPlayerDataSaving();
            } catch (...) {
            }
        },
        std::move(options));
}

}  // namespace

bool SavingManager::Initialize(const std::string& playerGuid) {
    auto& state = TheState();
    if (state.isInitialized) {
        Engine::Debug::LogError("[SavingManager Initialize] but not Deinitialized");
        Deinitialize();
    }
    auto playerInfo = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Player::PlayerInfo>();
    state.isInitialized = true;
    state.playerInfo = playerInfo;
    state.playerInfoUpdated = playerInfo->OnPlayerInfoUpdated.Subscribe(&OnPlayerInfoUpdated);

    const std::string text = Store().Read();
    try {
        state.saveDatas = ReadSaveText(text, SavedBattleLimits());
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            std::string("[SavingManager Initialize] the saved text cannot be read, kept as ") +
            PlayerPrefsSaveStore::UnreadableSaveKey + ": " + error.what());
        state.saveDatas.clear();
        try {
            Store().SetAside(text);
        } catch (const std::exception& setAside) {
            Engine::Debug::LogError(
                std::string("[SavingManager Initialize] setting the text aside failed: ") + setAside.what());
        }
    }
    ApplyPendingMigrations();
    state.currentSaveData = DataByGuid(playerGuid);
    return state.currentSaveData != nullptr;
}

void SavingManager::MigrateWhenInitialized(const std::string& fromGuid, const std::string& toGuid) {
    if (TheState().isInitialized) {
        Migrate(fromGuid, toGuid);
        return;
    }
    TheState().pendingMigrations.emplace_back(fromGuid, toGuid);
}

void SavingManager::Deinitialize() {
    auto& state = TheState();
    if (!state.isInitialized) return;
    state.isInitialized = false;
    std::exception_ptr failure;
    if (state.isSaveScheduled) {
        Engine::Tweens::KillById(SaveTweenKey(), false);
        try {
            DoPlayerDataSaving();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    state.playerInfoUpdated.Unsubscribe();
    state.playerInfo.reset();
    state.saveDatas = SaveList();
    state.currentSaveData.reset();
    if (failure) std::rethrow_exception(failure);
}

bool SavingManager::IsInitialized() {
    return TheState().isInitialized;
}

bool SavingManager::IsSaveScheduled() {
    return TheState().isSaveScheduled;
}

std::shared_ptr<Data::PlayerInfoData> SavingManager::CurrentPlayerData() {
    const auto& current = TheState().currentSaveData;
    return current ? current->playerInfoData : nullptr;
}

std::shared_ptr<Data::PlayerSaveData> SavingManager::DataByGuid(const std::string& playerGuid) {
    for (const auto& record : TheState().saveDatas)
        if (record && record->playerGuid == playerGuid) return record;
    return nullptr;
}

std::shared_ptr<Data::PlayerSaveData> SavingManager::CreatePlayerData(const std::string& playerGuid) {
    auto record =
        std::make_shared<Data::PlayerSaveData>(playerGuid, Data::PlayerInfoData::CurrentSaveVersion);
    auto& state = TheState();
    state.currentSaveData = record;
    state.saveDatas.push_back(record);
    return record;
}

void SavingManager::Migrate(const std::string& fromGuid, const std::string& toGuid) {
    auto source = DataByGuid(fromGuid);
    if (!source) return;
    auto target = DataByGuid(toGuid);
    if (!target) target = CreatePlayerData(toGuid);
    // The target becomes the selected record also when it existed: the source's record is removed below
    // and the model's data must land in the record that stays.
    TheState().currentSaveData = target;
    target->playerInfoData = source->playerInfoData;
    RemovePlayerData(fromGuid);
    SavePlayerData();
}

void SavingManager::RemovePlayerData(const std::string& playerGuid) {
    if (!TheState().isInitialized) {
        // No session has the list loaded: the stored one loses the record, so that the other accounts'
        // records stay (a text that cannot be read is left for the next session's set-aside).
        const std::string text = Store().Read();
        if (text.empty()) return;
        SaveList stored;
        try {
            stored = ReadSaveText(text, SavedBattleLimits());
        } catch (const std::exception& error) {
            Engine::Debug::LogError(
                std::string("[SavingManager RemovePlayerData] the saved text cannot be read: ") +
                error.what());
            return;
        }
        const auto removed = std::erase_if(
            stored, [&](const auto& record) { return record && record->playerGuid == playerGuid; });
        if (removed > 0) Store().Write(WriteSaveText(stored));
        return;
    }
    auto& list = TheState().saveDatas;
    if (auto record = DataByGuid(playerGuid)) list.erase(std::find(list.begin(), list.end(), record));
    WriteList();
}

void SavingManager::RemoveCurrent() {
    auto& state = TheState();
    if (!state.currentSaveData) throw std::logic_error("Current user not set!");
    RemovePlayerData(state.currentSaveData->playerGuid);
    state.currentSaveData.reset();
}

void SavingManager::SavePlayerData() {
    auto& state = TheState();
    if (!state.currentSaveData) return;
    try {
        if (state.playerInfo)
            state.currentSaveData->playerInfoData =
                std::make_shared<Data::PlayerInfoData>(state.playerInfo->GetData());
        WriteList();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("SavePlayerData catch exception ") + error.what() + "\n" +
                                Engine::StackTrace());
        throw;
    }
}

void SavingManager::DoPlayerDataSaving() {
    try {
        SavePlayerData();
    } catch (...) {
        TheState().isSaveScheduled = false;
        throw;
    }
    TheState().isSaveScheduled = false;
}

void SavingManager::SetStore(std::shared_ptr<ISaveStore> store) {
    TheState().store = std::move(store);
}

}  // namespace Gameplay::Saving
