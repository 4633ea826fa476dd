/*
 * Stands in for everything the customization controller talks to and turns each request it logs
 * into a line of text in one shared list, so a test can assert on the order of calls as well as on
 * their arguments. The asynchronous members go through one private coroutine that records, then
 * refuses, then waits. A test steers the double by filling its public fields before the controller
 * runs, and reads the same fields afterwards. A small ready-made configuration supplies the clans,
 * sects and steps to walk through.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/ICustomizationEnvironment.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/TaskCompletionSource.h"

namespace CustomizationTests {

// The client around the customization controller: every call is written to calls; a call whose name is in
// failing throws std::runtime_error "<name> refused"; one whose name is in held waits until the test ends
// its source.
class FakeCustomizationEnvironment final : public Gameplay::Customization::ICustomizationEnvironment {
public:
    std::vector<std::string> calls;
    // Entries are matched against the whole recorded text, arguments included: "PutOnEquipment 2"
    // refuses a call with two pieces, while a bare "PutOnEquipment" matches nothing. The
    // synchronous members do not look here, so "HideWindow" in this set has no effect.
    std::set<std::string> failing;
    // Uses the same full text as failing for its keys. An entry is not removed once its source has
    // ended, so a later call with the same text looks up that source again.
    std::map<std::string, Tasks::TaskCompletionSource<>> held;
    std::set<std::string> completed;
    bool haveToUpdateNftCard = false;
    bool hasWindow = true;
    bool windowVisible = false;
    // Shows minus hides. Zero at the end means that they balanced or that ForceHideLoading reset
    // the count; a negative value means more hides than shows.
    int openLoadings = 0;
    // The test holds it as mutable while StoredProgress hands it out as const, so a test can edit
    // the progress in place and the controller reads the edit through the same object.
    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> stored =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    // What ClanRewardEquipment answers for a non-empty list of reward ids, whatever the ids and
    // the clan are.
    std::vector<GameShared::Config::IdLevel> clanPieces;

    Tasks::Task<void> SetCustomizationAsync() override { co_await Call("SetCustomization"); }
    Tasks::Task<void> SetAvatarAsync() override { co_await Call("SetAvatar"); }
    Tasks::Task<void> SetNftCardAsync() override { co_await Call("SetNftCard"); }
    bool HaveToUpdateNftCard() override { return haveToUpdateNftCard; }
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> StoredProgress() override {
        return stored;
    }
    Tasks::Task<void> RefreshInventoryFromServer() override { co_await Call("RefreshInventory"); }
    void SetTransferStatusNotTransferred() override { calls.push_back("NotTransferred"); }
    bool IsLocationCompleted(const std::string& locationId) override {
        return completed.contains(locationId);
    }
    std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) override {
        calls.push_back(
            Engine::Format("ShowLoading {0} {1}", key, imageBackground ? "image" : "transparent"));
        ++openLoadings;
        // A new non-null handle for each call. HideLoading ignores which handle it is given, so
        // openLoadings balances the number of calls and not the pairing of handles.
        return std::make_shared<int>(0);
    }
    void HideLoading(const std::shared_ptr<void>&) override {
        calls.push_back("HideLoading");
        --openLoadings;
    }
    // Writes nothing to calls, so a forced hide shows only as openLoadings dropping to zero.
    void ForceHideLoading() override { openLoadings = 0; }
    void ShowError(const std::string& message) override { calls.push_back("ShowError " + message); }
    bool HasCreationWindow(const std::string&) override { return hasWindow; }
    bool ShowCreationWindow(const std::string& windowId) override {
        calls.push_back("ShowWindow " + windowId);
        // With hasWindow false the request is still recorded, but the window stays invisible and
        // the caller is told false.
        windowVisible = hasWindow;
        return hasWindow;
    }
    bool IsCreationWindowVisible() override { return windowVisible; }
    void HideCreationWindow() override {
        calls.push_back("HideWindow");
        windowVisible = false;
    }
    Tasks::Task<void> ShowClanSelectionComplete() override { co_await Call("ClanSelectionComplete"); }
    Tasks::Task<void> ShowSectSelectionComplete(const Gameplay::Customization::SectConfig* sect) override {
        // A null sect is written as id -1, so "SectSelectionComplete -1" means that the selection
        // ended without a sect.
        co_await Call(Engine::Format("SectSelectionComplete {0}", sect ? sect->id : -1));
    }
    Tasks::Task<void> PreloadClanBundles(Tasks::CancellationToken) override {
        co_await Call("PreloadClanBundles");
    }
    Tasks::CancellationToken AppToken() override { return {}; }
    void FireCustomizationEvent(bool started, int step) override {
        calls.push_back(
            Engine::Format("{0} {1}", started ? "customization_started" : "customization_completed", step));
    }
    void SetCustomizationMusic(bool play) override { calls.push_back(play ? "PlayMusic" : "StopMusic"); }
    void RemovePlayerAvatar() override { calls.push_back("RemovePlayerAvatar"); }
    void SendCustomizationComplete() override { calls.push_back("CustomizationComplete"); }
    Tasks::Task<void> SynchronizeEquipment() override { co_await Call("SynchronizeEquipment"); }
    std::vector<GameShared::Config::IdLevel> ClanRewardEquipment(const std::vector<std::string>& rewardIds,
                                                                 int clanId) override {
        // Records how many reward ids came in, not which: one id for clan 2 gives
        // "ClanRewardEquipment 1 2".
        calls.push_back(Engine::Format("ClanRewardEquipment {0} {1}", rewardIds.size(), clanId));
        return rewardIds.empty() ? std::vector<GameShared::Config::IdLevel>{} : clanPieces;
    }
    Tasks::Task<void> PutOnEquipment(const std::vector<GameShared::Config::IdLevel>& pieces) override {
        co_await Call(Engine::Format("PutOnEquipment {0}", pieces.size()));
    }

private:
    // Recording comes first, so a refused or held call still appears in calls. A name that is in
    // both failing and held throws and does not wait. The exception surfaces where the caller
    // awaits the task.
    Tasks::Task<void> Call(std::string name) {
        calls.push_back(name);
        if (failing.contains(name)) throw std::runtime_error(name + " refused");
        if (const auto found = held.find(name); found != held.end()) {
            // The copy lives in the coroutine frame, so a test may erase or replace the entry in
            // held while this call is suspended.
            const auto source = found->second;
            co_await source.Task();
        }
    }
};

// Clans 0 (entities 0 and 1), 1 (entity 0) and 2 (paid, entity 0); sects 1 to 3; a step per stage, the
// weapon and body stages with a preset.
inline std::shared_ptr<Gameplay::Customization::CustomizationModuleConfig> SmallModuleConfig() {
    using namespace Gameplay::Customization;
    auto config = std::make_shared<CustomizationModuleConfig>();
    for (int id = 0; id < 3; ++id) {
        auto clan = std::make_shared<ClanConfig>();
        clan->id = id;
        clan->name = Engine::Format("clan_{0}", id);
        clan->paidClan = id == 2;
        for (int entity = 0; entity < (id == 0 ? 2 : 1); ++entity) {
            auto made = std::make_shared<ClanEntityConfig>();
            made->id = entity;
            clan->clanEntities.push_back(made);
        }
        config->clanConfigs.push_back(clan);
    }
    for (int id = 1; id <= 3; ++id) {
        auto sect = std::make_shared<SectConfig>();
        sect->id = id;
        config->sectConfigs.push_back(sect);
    }
    const std::vector<std::pair<CustomizationStage, std::vector<CustomizationData>>> steps{
        {CustomizationStage::Clan, {}},
        {CustomizationStage::Sect, {}},
        {CustomizationStage::Weapon, {{"weapon", "weapon_b"}}},
        {CustomizationStage::Body, {{"body_shape", "strong"}, {"skin", "pale"}}},
        {CustomizationStage::Recustomize, {}}};
    // The window id carries the stage's numeric value and not its name, so a test that expects
    // "ShowWindow ..." has to build the id from the same cast.
    for (const auto& [stage, presets] : steps)
        config->customizationSteps.push_back(
            {stage, Engine::Format("Window{0}", static_cast<int>(stage)), presets});
    // Level 5 has no entry between 4 and 6, so a lookup by exact level finds nothing there.
    config->attachmentTypeByLevels = {
        {3, AttachmentType::Glasses}, {4, AttachmentType::Belt}, {6, AttachmentType::Сloak}};
    // Not empty, so passing this list to the fake's ClanRewardEquipment yields clanPieces and not
    // an empty vector.
    config->equipmentForClan = {"clan_welcome"};
    return config;
}

}  // namespace CustomizationTests
