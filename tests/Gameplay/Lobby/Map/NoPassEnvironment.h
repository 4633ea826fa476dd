#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Gameplay/Lobby/Map/MapLocations/IMapPassEnvironment.h"

namespace GameplayTests {

// The passes of map points whose tests never use one: no product, none owned, nothing shown.
class NoPassEnvironment final : public Gameplay::Lobby::Map::MapLocations::IMapPassEnvironment {
public:
    using Kind = Gameplay::Lobby::Map::MapLocations::MapPassKind;
    Product PassProduct(Kind) override { return nullptr; }
    std::int32_t PassCount(Kind) override { return 0; }
    void ShowUsePopup(const Product&, std::function<void()>) override {}
    bool TryShowCustomTriggerStarterPack(const std::string&) override { return false; }
    void ShowPurchasePopup(const Product&, const std::string&, const std::string&,
                           std::function<void()>) override {}
    Tasks::Task<void> SpendPassAsync(Kind) override { co_return; }
};

}  // namespace GameplayTests
