/*
 * Builds an A/B test and its groups from the config record. The weights are summed before the
 * first group is made, because each group divides its own weight by that total while it is being
 * constructed.
 */
#include "Network/GameShared/Static/AB/AbTestStatic.h"

namespace GameShared::Static::AB {

namespace {

std::vector<std::shared_ptr<const Core::ClientConfigOverride>> MakeOverrides(
    const ::GameShared::Config::AbGroupConfig& config) {
    std::vector<std::shared_ptr<const Core::ClientConfigOverride>> overrides;
    overrides.reserve(config.OverridesConfigs.size());
    for (const auto& o : config.OverridesConfigs)
        overrides.push_back(std::make_shared<Core::ClientConfigOverride>(o));
    return overrides;
}

// The sum of the weights in signed 32 bits, wrapping as the server's sum does.
std::int32_t TotalWeight(const ::GameShared::Config::AbTestConfig& config) {
    // Unsigned arithmetic wraps, while signed overflow would be undefined: two weights of
    // 2000000000 add up to 4000000000, which is returned as -294967296.
    std::uint32_t total = 0;
    for (const auto& g : config.Groups) total += static_cast<std::uint32_t>(g.Weight);
    return static_cast<std::int32_t>(total);
}

std::vector<AbGroupStatic> MakeGroups(const ::GameShared::Config::AbTestConfig& config) {
    // With weights 30 and 70 the total is 100, and the groups get 0.3 and 0.7.
    const std::int32_t total = TotalWeight(config);
    std::vector<AbGroupStatic> groups;
    // Reserving avoids regrowth, which would copy the groups' const members.
    groups.reserve(config.Groups.size());
    for (const auto& g : config.Groups) groups.emplace_back(g, total);
    return groups;
}

}  // namespace

AbGroupStatic::AbGroupStatic(const ::GameShared::Config::AbGroupConfig& config, std::int32_t totalWeight)
    : Group(config.Group),
      Weight(config.Weight),
      NormalizedWeight(static_cast<float>(config.Weight) / static_cast<float>(totalWeight)),
      Overrides(MakeOverrides(config)) {}

AbTestStatic::AbTestStatic(const ::GameShared::Config::AbTestConfig& config)
    : StaticObject<std::string>(config.StaticId), Enabled(config.Enabled), Groups(MakeGroups(config)) {}

}  // namespace GameShared::Static::AB
