#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/DungeonEventConfig.h"
#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace Engine {
class RandomSource;
}

namespace GameShared::Static::Dungeon {

// One possible outcome of a reply.
class DungeonEventEntryStatic {
public:
    static constexpr std::int32_t DefaultWeight = 1;

    explicit DungeonEventEntryStatic(const ::GameShared::Config::DungeonEventEntryConfig& config);

    std::int32_t Weight;
    std::optional<::GameShared::Config::PriceConfig> Price;
    std::optional<::GameShared::Config::RewardConfig> Reward;
    std::optional<std::uint32_t> Damage;
    std::optional<std::uint32_t> Heal;
    std::optional<TimeSpan> TimeChange;
    std::optional<::GameShared::Config::DungeonEventClientAction> ClientAction;
};

class DungeonEventReplyStatic {
public:
    explicit DungeonEventReplyStatic(const ::GameShared::Config::DungeonEventReplyConfig& config);

    // A weighted draw among the outcomes (none with a single one): each wins as many of the draws as
    // its weight. `index` is the winner's position. Throws WeightedChoiceException when no outcome can
    // win (no outcomes, a total weight of 0 or below).
    const DungeonEventEntryStatic& GetEntry(Engine::RandomSource& random, int& index) const;

    std::uint32_t ReplyId{};
    std::optional<::GameShared::Location::Data::ClientVariable> CheckGlobalVariable;
    std::optional<::GameShared::Location::Data::ClientVariable> SetGlobalVariable;
    std::vector<DungeonEventEntryStatic> Entries;  // Entry1, Entry2, Entry3 as present

private:
    std::int32_t _totalWeight = 0;
};

class DungeonEventStatic : public StaticObject<std::string> {
public:
    // Throws std::out_of_range for an event without replies.
    explicit DungeonEventStatic(const ::GameShared::Config::DungeonEventConfig& config);

    const Wire::Text DialogId;  // as the first reply says
    const bool OneTime;         // as the first reply says
    const std::vector<DungeonEventReplyStatic> Replies;
};

}  // namespace GameShared::Static::Dungeon
