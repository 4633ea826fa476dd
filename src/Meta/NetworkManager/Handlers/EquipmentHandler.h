#pragma once
// Server calls of equipment and emotes, sent through the owner's call path (the network manager, or a
// test double with the same Send/Execute). Main thread; no state. Arguments go out as given, unchecked.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

template <class TOwner>
class EquipmentHandler {
public:
    using IdLevel = GameShared::Config::IdLevel;

    explicit EquipmentHandler(TOwner& owner) : _owner(owner) {}

    // The item's level after the attempt, as the server sent it; the answer says nothing else.
    Tasks::Task<std::int32_t> TryUpgradeEquipmentAsync(std::uint32_t equipmentId, bool useTutorial,
                                                       bool useFuse) {
        Network::RpcCommands::TryUpgradeEquipmentCommand::Request request;
        request.EquipmentId = equipmentId;
        request.UseTutorial = useTutorial;
        request.UseFuse = useFuse;
        auto response = co_await _owner.template Send<Network::RpcCommands::TryUpgradeEquipmentCommand>(
            std::move(request));
        co_return response.NewEquipmentLevel;
    }

    Tasks::Task<void> SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds) {
        Network::RpcCommands::SelectEquipmentDeckCommand::Request request;
        request.EquipmentIds = std::move(equipmentIds);
        co_await _owner.template Send<Network::RpcCommands::SelectEquipmentDeckCommand>(std::move(request));
    }

#if RV_DEVELOPER_COMMANDS
    // Developer calls: one command serves both directions; each fills only its own side.
    // The id of the new item, or empty when the server added none.
    Tasks::Task<std::optional<std::uint32_t>> CheatAddEquipmentAsync(IdLevel equipmentId) {
        Network::RpcCommands::CheatModifyEquipmentCommand::Request request;
        request.EquipmentToAdd = std::move(equipmentId);
        auto response = co_await _owner.template Send<Network::RpcCommands::CheatModifyEquipmentCommand>(
            std::move(request));
        co_return response.AddedEquipmentId;
    }

    Tasks::Task<void> CheatRemoveEquipmentAsync(std::uint32_t equipmentId) {
        Network::RpcCommands::CheatModifyEquipmentCommand::Request request;
        request.EquipmentToRemove = equipmentId;
        co_await _owner.template Send<Network::RpcCommands::CheatModifyEquipmentCommand>(std::move(request));
    }
#endif

    Tasks::Task<void> SelectEmoteDeckAsync(std::vector<std::string> emoteIds) {
        Network::RpcCommands::SelectEmoteDeckCommand::Request request;
        request.EmoteIds =
            Wire::List<Wire::Text>(emoteIds.begin(), emoteIds.end());  // [] when empty, not nil
        co_await _owner.template Send<Network::RpcCommands::SelectEmoteDeckCommand>(std::move(request));
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
