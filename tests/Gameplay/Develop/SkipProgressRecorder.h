/*
 * Gives the progress skip a small game to act on and a trace to check afterwards. A test sets the
 * starting level, the complete locations and the failures it wants, passes the recorder to the
 * view model and then reads calls. Actions of different kinds append to that one list, so their
 * relative order can be compared. The level and location queries answer from state that the
 * actions change, which lets an early step affect the gates of later ones. No task here suspends,
 * so a run over this recorder can finish within the call that starts it.
 */
#pragma once

// A progress-skip environment that records what the run does, in order, with a player level that its
// level-ups raise (up to 7) and locations that count as complete once finished.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Develop/DevSkipProgressPopup.h"

namespace DevelopTests {

class SkipProgressRecorder final : public Gameplay::Develop::IDevSkipProgressEnvironment {
public:
    int level = 1;
    std::set<std::string> complete;
    // Finishing one of these also raises the level, as a location configured so does.
    std::set<std::string> levelUpOnFinish;
    // The name checks refused before one is accepted.
    int refusedNames = 0;
    // Finishing this location fails as a refused server call does.
    std::string failingLocation;
    // Sending the card does not clear this, so the answer stays as the test set it.
    bool nftCardDue = false;
    std::vector<std::string> calls;
    std::vector<std::string> names;

    void ShowBlackout() override { calls.push_back("blackout"); }
    void HideBlackout() override { calls.push_back("hide blackout"); }
    void SetSystemsActive(bool active) override { calls.push_back(active ? "systems on" : "systems off"); }
    int PlayerLevel() const override { return level; }
    bool LevelUp() override {
        // Recorded before the cap is checked, so a refused level-up at 7 still appears in the
        // trace while the level stays where it is.
        calls.push_back("level up");
        if (level >= 7) return false;
        ++level;
        return true;
    }
    bool IsCompleteLocation(const std::string& locationId) const override {
        return complete.contains(locationId);
    }
    Tasks::Task<void> FinishLocation(std::string locationId) override {
        // Thrown before anything is recorded or marked, so a failed finish leaves no trace entry
        // and the location stays incomplete.
        if (locationId == failingLocation) throw std::runtime_error("refused " + locationId);
        // Finishing a complete location changes nothing and adds no entry. A "finish" entry
        // therefore stands for a location that was incomplete until then, and the level is not
        // raised twice for it.
        if (complete.contains(locationId)) co_return;
        calls.push_back("finish " + locationId);
        complete.insert(locationId);
        if (levelUpOnFinish.contains(locationId) && level < 7) ++level;
        co_return;
    }
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) override {
        // Refused names are kept too, and apart from calls. With refusedNames at 2, three checks
        // record three names and the third is accepted.
        names.push_back(name);
        if (refusedNames > 0) {
            --refusedNames;
            co_return std::pair{false, name};
        }
        co_return std::pair{true, name};
    }
    Tasks::Task<bool> SetCharacterName(std::string name) override {
        calls.push_back("name " + name);
        co_return true;
    }
    void ValidateClan() override { calls.push_back("clan"); }
    void SetRandomEntity() override { calls.push_back("entity"); }
    void SetRandomCustomization(const std::string& categoryId) override {
        calls.push_back("look " + categoryId);
    }
    void ValidateSect() override { calls.push_back("sect"); }
    Tasks::Task<void> SendClanAndGender() override {
        calls.push_back("send clan and gender");
        co_return;
    }
    Tasks::Task<void> SendCustomization() override {
        calls.push_back("send look");
        co_return;
    }
    Tasks::Task<void> SendSect() override {
        calls.push_back("send sect");
        co_return;
    }
    void SetCharacterCreated() override { calls.push_back("created"); }
    Tasks::Task<void> CompleteDungeon(bool full) override {
        calls.push_back(full ? "dungeon full" : "dungeon");
        co_return;
    }
    Tasks::Task<void> ApplyCustomizations(Gameplay::Customization::CustomizationStage stage) override {
        // The stage is written as its numeric enum value, so reordering the enumerators would
        // change the expected texts.
        calls.push_back("presets " + std::to_string(static_cast<int>(stage)));
        co_return;
    }
    // The argument's type picks between the two overloads: false gives "flag x off", while the
    // integer 0 gives "variable x 0".
    void SetGlobalVariable(const std::string& name, bool value) override {
        calls.push_back("flag " + name + (value ? "" : " off"));
    }
    void SetGlobalVariable(const std::string& name, int value) override {
        calls.push_back("variable " + name + " " + std::to_string(value));
    }
    Tasks::Task<void> SynchronizeEquipment() override {
        calls.push_back("equipment");
        co_return;
    }
    Tasks::Task<void> SendAvatar() override {
        calls.push_back("avatar");
        co_return;
    }
    bool HaveToUpdateNftCard() const override { return nftCardDue; }
    Tasks::Task<void> SendNftCard() override {
        calls.push_back("nft card");
        co_return;
    }
    void HideRateUsPopup() override { calls.push_back("hide rate us"); }
    void ShowProfileTab() override { calls.push_back("profile tab"); }
    void ShowMapTab() override { calls.push_back("map tab"); }
};

}  // namespace DevelopTests

#endif
