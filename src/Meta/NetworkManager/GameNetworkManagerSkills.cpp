// Skills, equipment and emote calls of the facade: each forwards to its handler and returns its result.

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/EquipmentHandler.h"
#include "Meta/NetworkManager/Handlers/SkillsHandler.h"

namespace Meta::NetworkManager {

using GameShared::Config::DeckType;
using GameShared::Config::IdLevel;
using GameShared::Config::SkillId;

Tasks::Task<void> GameNetworkManager::SelectDeckAsync(std::vector<SkillId> skillIds, DeckType deckType,
                                                      std::string deckName) {
    // The vector and the name are moved because they may own heap memory; deckType is passed by
    // value. An empty list of skills isn't filtered out here.
    return _skillsHandler->SelectDeckAsync(std::move(skillIds), deckType, std::move(deckName));
}

Tasks::Task<void> GameNetworkManager::MergeSkillsAsync(SkillId targetSkill) {
    return _skillsHandler->MergeSkillsAsync(std::move(targetSkill));
}

Tasks::Task<void> GameNetworkManager::SetDeactivatedSkillsAsync(std::vector<SkillId> deactivatedSkillIds) {
    // An empty list is passed on like any other, not treated as nothing to do.
    return _skillsHandler->SetDeactivatedSkillsAsync(std::move(deactivatedSkillIds));
}

#if RV_DEVELOPER_COMMANDS
// The preprocessor reads an undefined macro as 0, which would drop this block without an error.
// Code calling these methods needs the same condition.
Tasks::Task<void> GameNetworkManager::CheatAddSkillAsync(SkillId skillId, std::uint32_t amount) {
    return _skillsHandler->CheatAddSkillAsync(std::move(skillId), amount);
}

// Removal has its own call because amount is unsigned: -1 would arrive as 4294967295.
Tasks::Task<void> GameNetworkManager::CheatRemoveSkillAsync(SkillId skillId, std::uint32_t amount) {
    return _skillsHandler->CheatRemoveSkillAsync(std::move(skillId), amount);
}
#endif

Tasks::Task<std::vector<SkillId>> GameNetworkManager::OpenBoosterAsync() {
    return _skillsHandler->OpenBooster();
}

Tasks::Task<std::vector<std::string>> GameNetworkManager::OpenPhrasesBookAsync() {
    return _skillsHandler->OpenPhrasesBook();
}

Tasks::Task<std::int32_t> GameNetworkManager::TryUpgradeEquipmentAsync(std::uint32_t equipmentId,
                                                                       bool useTutorial, bool useFuse) {
    // The two flags are adjacent bools, so mind their order: (7, true, false) means equipment 7
    // with useTutorial set and useFuse clear. The signed result comes back unchanged.
    return _equipmentHandler->TryUpgradeEquipmentAsync(equipmentId, useTutorial, useFuse);
}

Tasks::Task<void> GameNetworkManager::SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds) {
    return _equipmentHandler->SelectEquipmentDeckAsync(std::move(equipmentIds));
}

#if RV_DEVELOPER_COMMANDS
// Takes an IdLevel but answers with an optional std::uint32_t, the type that
// CheatRemoveEquipmentAsync takes. Test it for a value before passing it on.
Tasks::Task<std::optional<std::uint32_t>> GameNetworkManager::CheatAddEquipmentAsync(IdLevel equipmentId) {
    return _equipmentHandler->CheatAddEquipmentAsync(std::move(equipmentId));
}

Tasks::Task<void> GameNetworkManager::CheatRemoveEquipmentAsync(std::uint32_t equipmentId) {
    return _equipmentHandler->CheatRemoveEquipmentAsync(equipmentId);
}
#endif

// Emotes share the equipment handler, but their ids are strings, not numbers.
Tasks::Task<void> GameNetworkManager::SelectEmoteDeckAsync(std::vector<std::string> emoteIds) {
    return _equipmentHandler->SelectEmoteDeckAsync(std::move(emoteIds));
}

}  // namespace Meta::NetworkManager
