#pragma once
// Server calls of the skills deck, boosters and phrase books, sent through the owner's call path (the
// network manager, or a test double with the same Send/Execute). Main thread; no state. Nothing is
// validated here: empty lists, empty names and zero amounts go out as given.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

template <class TOwner>
class SkillsHandler {
public:
    using SkillId = GameShared::Config::SkillId;
    using DeckType = GameShared::Config::DeckType;

    explicit SkillsHandler(TOwner& owner) : _owner(owner) {}

    Tasks::Task<void> SelectDeckAsync(std::vector<SkillId> skillIds, DeckType deckType,
                                      std::string deckName) {
        Network::RpcCommands::SelectDeckCommand::Request request;
        request.Deck = std::move(skillIds);  // an empty deck goes out as [], not nil
        request.DeckType = deckType;
        request.DeckName = std::move(deckName);
        co_await _owner.template Send<Network::RpcCommands::SelectDeckCommand>(std::move(request));
    }

    Tasks::Task<void> MergeSkillsAsync(SkillId skillId) {
        Network::RpcCommands::MergeSkillsCommand::Request request;
        request.TargetSkill = std::move(skillId);
        co_await _owner.template Send<Network::RpcCommands::MergeSkillsCommand>(std::move(request));
    }

    Tasks::Task<void> SetDeactivatedSkillsAsync(std::vector<SkillId> skillIds) {
        Network::RpcCommands::SetDeactivatedSkillsCommand::Request request;
        request.SkillIds = std::move(skillIds);
        co_await _owner.template Send<Network::RpcCommands::SetDeactivatedSkillsCommand>(std::move(request));
    }

#if RV_DEVELOPER_COMMANDS
    // Developer calls: one command serves both directions; each fills only its own side.
    Tasks::Task<void> CheatAddSkillAsync(SkillId skillId, std::uint32_t amount) {
        Network::RpcCommands::CheatModifySkillCommand::Request request;
        request.SkillToAdd = std::move(skillId);
        request.Amount = amount;
        co_await _owner.template Send<Network::RpcCommands::CheatModifySkillCommand>(std::move(request));
    }

    Tasks::Task<void> CheatRemoveSkillAsync(SkillId skillId, std::uint32_t amount) {
        Network::RpcCommands::CheatModifySkillCommand::Request request;
        request.SkillToRemove = std::move(skillId);
        request.Amount = amount;
        co_await _owner.template Send<Network::RpcCommands::CheatModifySkillCommand>(std::move(request));
    }
#endif

    // The skills the booster gave, in the server's order.
    Tasks::Task<std::vector<SkillId>> OpenBooster() {
        auto response = co_await _owner.template Send<Network::RpcCommands::OpenBoosterCommand>({});
        co_return std::vector<SkillId>(std::move(response.Result));
    }

    // The phrase ids the book gave, in the server's order.
    Tasks::Task<std::vector<std::string>> OpenPhrasesBook() {
        auto response = co_await _owner.template Send<Network::RpcCommands::OpenPhrasesBookCommand>({});
        std::vector<std::string> phrases;
        phrases.reserve(response.Result.size());
        for (auto& phrase : response.Result) phrases.push_back(std::move(phrase));
        co_return phrases;
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
