// The double's location quests: kills move on the kill-enemies quests of the configuration root, whose
// states the location progress carries and pushes announce; completed quests hand out their reward once.

#include <algorithm>
#include <exception>
#include <memory>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Location/Rpc/LocationActorRequests.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::Location::Data::LocationQuestDto;

// Reads the root afresh on each call, so a changed configuration counts from the next kill or
// reward. The quests are returned as a copy because the parsed root is local.
std::vector<GameShared::Config::QuestConfig> RootQuests(const Bytes& configRoot) {
    try {
        const auto root =
            Wire::Deserialize<GameShared::Config::SharedConfigRoot>(configRoot, Wire::ConfigRootOptions);
        return root.Quests;
    } catch (const std::exception&) {
        // A placeholder root has no quests.
        return {};
    }
}

// The number of kills that completes the quest; none for a quest that kills do not move on.
std::optional<std::uint32_t> KillsToComplete(const GameShared::Config::QuestConfig& quest) {
    // The type is tested before the factory is asked, so quests without a condition or with
    // another kind of condition never reach it.
    if (!quest.QuestCondition ||
        quest.QuestCondition->ConditionType != GameShared::Config::ConditionType::KillEnemy)
        return std::nullopt;
    const auto condition =
        GrainInterfaces::QuestConditionFactory().Create(quest.StaticId, *quest.QuestCondition);
    // The pointer looks into `condition`, which must stay alive until the target is read. A
    // negative target is raised to 0 before the cast, as -1 would otherwise become 4294967295.
    const auto* kills = dynamic_cast<const GrainInterfaces::LocationQuestCondition*>(condition.get());
    return kills ? std::optional(static_cast<std::uint32_t>(std::max(kills->TargetCount(), 0)))
                 : std::nullopt;
}

// Gives a pointer into the vector, or null when the quest has no state yet. Adding a state may
// move the elements and end its validity.
LocationQuestDto* Find(std::vector<LocationQuestDto>& states, const std::string& questId) {
    const auto found = std::find_if(states.begin(), states.end(), [&](const LocationQuestDto& state) {
        return state.QuestId.Str() == questId;
    });
    return found == states.end() ? nullptr : &*found;
}

}  // namespace

// Moves on the kill quests of one location by a single kill and returns a push for each quest that
// changed. States are kept by location and not by account.
std::vector<Bytes> LoopbackServer::Impl::QuestPushesAfterKill(const std::string& locationId) {
    std::vector<Bytes> pushes;
    auto& states = QuestStates[locationId];
    for (const auto& quest : RootQuests(ConfigRoot)) {
        if (quest.LocationId.Str() != locationId) continue;
        const auto target = KillsToComplete(quest);
        if (!target) continue;
        auto* state = Find(states, quest.StaticId);
        if (!state) {
            // A state comes into being with the first kill at 0 of the target and is then counted
            // below like any other, so that kill is not lost. The pointer is taken after the
            // addition, which may have moved the vector's storage.
            states.push_back({quest.StaticId, {0, *target, false}, false});
            state = &states.back();
        }
        // A completed quest stands still and is announced no more. With a target of 3, kills 1 to
        // 3 push 1, 2 and 3 of 3, the last one marked completed, and the fourth pushes nothing.
        if (state->Progress.Completed) continue;
        ++state->Progress.Current;
        state->Progress.Completed = state->Progress.Current >= state->Progress.Total;
        GameShared::Location::Message::QuestUpdatedMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::QuestUpdatedMessage);
        // Copied after the update, so the push shows the state including this kill.
        message.Quest = *state;
        pushes.push_back(PushFrame(message));
    }
    return pushes;
}

std::optional<Answer> LoopbackServer::Impl::QuestCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "TakeQuestLocationRewardCommand") return std::nullopt;
    GameShared::Location::Rpc::TakeQuestLocationRewardRequest request;
    try {
        request = RequestOf<GameShared::Location::Rpc::TakeQuestLocationRewardRequest>(call);
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    // The test's switch comes before the state is looked at, so a refused reward is not marked as
    // taken and can be asked for again.
    if (RefuseQuestRewards) return Fail(GameShared::RpcErrorCode::NotFound, "quest rewards refused");
    // An unknown location gets an empty list here, in which Find gives null, so the answer is the
    // same as for an unfinished quest.
    auto* state = Find(QuestStates[request.LocationStaticId], request.QuestStaticId);
    if (!state || !state->Progress.Completed)
        return Fail(GameShared::RpcErrorCode::NotFound, "the quest is not completed");
    if (state->RewardTaken) return Fail(GameShared::RpcErrorCode::RewardAlreadyTaken, "reward taken");
    // Set before the payout; a second call stops at the check above and pays nothing more.
    state->RewardTaken = true;
    TakenQuestRewards.push_back(request.LocationStaticId.Str() + " " + request.QuestStaticId.Str());
    // Without a progress there is nowhere to put the reward, but the call still succeeds and the
    // quest stays marked as taken.
    if (const auto progress = Progresses.find(account); progress != Progresses.end())
        for (const auto& quest : RootQuests(ConfigRoot)) {
            if (quest.StaticId.Str() != request.QuestStaticId.Str() || !quest.Reward) continue;
            auto& currencies = progress->second.Inventory.Currency;
            for (const auto& item : quest.Reward->Items) {
                // Adds to the held count, or takes over the reward item whole when the currency is
                // new: 10 held and 5 rewarded give 15.
                auto held = std::find_if(currencies.begin(), currencies.end(),
                                         [&](const auto& pair) { return pair.Id.Str() == item.Id.Str(); });
                if (held == currencies.end())
                    currencies.push_back(item);
                else
                    held->Count += item.Count;
            }
        }
    return Reply(GameShared::EmptyResponse{});
}

void LoopbackServer::SetRefuseQuestRewards(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseQuestRewards = refuse;
}

// Gives an empty list for a location where no kill has moved a quest on yet, since states are only
// made by kills.
std::vector<LocationQuestDto> LoopbackServer::LocationQuestStates(const std::string& locationId) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->QuestStates.find(locationId);
    return found == _impl->QuestStates.end() ? std::vector<LocationQuestDto>{} : found->second;
}

// Entries read as the location id, a space and the quest id, in the order the rewards were taken.
std::vector<std::string> LoopbackServer::TakenQuestRewards() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->TakenQuestRewards;
}

}  // namespace TestServer
