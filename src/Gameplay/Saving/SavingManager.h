#pragma once

#include <memory>
#include <string>

#include "Gameplay/Saving/Data/PlayerInfoData.h"

namespace Gameplay::Saving {

class ISaveStore;

// The local save: one JSON array of per-account records (wallet address and saved player data) in the
// preference "_saveUserPref". It selects the signed-in account's record when gameplay starts, and writes
// the whole array once for every burst of player model updates: the first update schedules one delayed
// write 0.01 s later on the frame loop's unscaled clock, later updates join it. Main thread.
class SavingManager {
public:
    static constexpr const char* PrefsSaveKey = "_saveUserPref";
    // The id of the pending delayed write on the frame loop.
    static constexpr int SaveTweenId = 111;

    // Loads the stored array (an empty text gives none), subscribes to the registered player model's
    // updates and selects the first record of the address; true when there is one. An initialized manager
    // is reported ("[SavingManager Initialize] but not Deinitialized") and deinitialized first. A text
    // that cannot be read (ReadSaveText; a saved battle may hold as many fighters as the app's battle
    // configuration has team places, UnconfiguredBattleTeamLimits while it names none) is reported once at
    // error level and set aside under another key; play starts from an empty list. Needs the player model in
    // the gameplay services.
    static bool Initialize(const std::string& playerGuid);
    // Writes a pending save at once (a failure of that write comes out of here after the clean-up) and
    // returns to the empty state. Nothing when not initialized.
    static void Deinitialize();
    static bool IsInitialized();
    // A delayed write is pending.
    static bool IsSaveScheduled();

    // The selected record's data, or nullptr.
    static std::shared_ptr<Data::PlayerInfoData> CurrentPlayerData();
    // The first loaded record of the address, or nullptr.
    static std::shared_ptr<Data::PlayerSaveData> DataByGuid(const std::string& playerGuid);
    // A new record of the present version, selected and appended; written with the next save.
    static std::shared_ptr<Data::PlayerSaveData> CreatePlayerData(const std::string& playerGuid);
    // Gives the data of fromGuid to toGuid (its record, created when missing), selects that record and
    // removes the first; two writes. Nothing without a record of fromGuid.
    static void Migrate(const std::string& fromGuid, const std::string& toGuid);
    // The move of an account's local save that the sign-in makes before gameplay starts: Migrate at once
    // when initialized, else kept until the next Initialize, which moves the record (data as stored, no
    // model refresh) before it selects one, so that the new address finds the old address's save.
    static void MigrateWhenInitialized(const std::string& fromGuid, const std::string& toGuid);
    // Removes the record of the address (if any) and writes the list; while not initialized, from the stored
    // list (the other records stay).
    static void RemovePlayerData(const std::string& playerGuid);
    // std::logic_error "Current user not set!" without a selected record.
    static void RemoveCurrent();
    // Refreshes the selected record from the player model and writes the whole list; nothing without a
    // selection. A failure is logged ("SavePlayerData catch exception ...") and thrown on.
    static void SavePlayerData();
    // SavePlayerData, then the pending mark is cleared, also when the write failed, so that later updates
    // are saved again.
    static void DoPlayerDataSaving();

    // Where the text is kept; nullptr restores the preferences store (tests).
    static void SetStore(std::shared_ptr<ISaveStore> store);
};

}  // namespace Gameplay::Saving
