#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Config/SkillCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace Engine {
class RandomSource;
}

namespace GameShared::Static::Core {

class SkillCommonStatic : public StaticObject<> {
public:
    explicit SkillCommonStatic(const ::GameShared::Config::SkillCommonConfig& config)
        : UpgradePriceByLevel(config.UpgradePriceByLevel.begin(), config.UpgradePriceByLevel.end()),
          SkillsInBooster(config.SkillsInBooster),
          BoosterRarityRandom(config.BoosterRarityRandom.begin(), config.BoosterRarityRandom.end()),
          BoosterRaritiesDefined(config.BoosterRaritiesDefined.begin(), config.BoosterRaritiesDefined.end()),
          BoosterPriceProgression(config.BoosterPriceProgression.begin(),
                                  config.BoosterPriceProgression.end()),
          BoosterProgressionPeriod(config.BoosterProgressionPeriod),
          BoosterRarityDefined(config.BoosterRarityDefined.begin(), config.BoosterRarityDefined.end()),
          PhrasesInBook(config.PhrasesInBook) {}

    std::vector<::GameShared::Config::PriceConfig> UpgradePriceByLevel;
    std::uint32_t SkillsInBooster;
    std::vector<std::uint32_t> BoosterRarityRandom;  // weights by rarity
    std::vector<std::uint32_t> BoosterRaritiesDefined;
    std::vector<::GameShared::Config::PriceConfig> BoosterPriceProgression;
    Wire::TimeSpan BoosterProgressionPeriod;
    std::vector<std::uint32_t> BoosterRarityDefined;  // weights by rarity of the guaranteed cards
    std::uint32_t PhrasesInBook;

    // A rarity of minRarity or above, drawn by the weights of the defined or the random table; a
    // table of one weight gives 0 without a draw. Throws WeightedChoiceException when no rarity
    // from minRarity on has weight.
    std::uint32_t GetRandomBoosterRarity(std::uint32_t minRarity, bool isRarityDefined,
                                         Engine::RandomSource& random) const;
};

}  // namespace GameShared::Static::Core
