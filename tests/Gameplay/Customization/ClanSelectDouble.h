/*
 * Stands in for what the clan popup reaches outside itself, so a test can steer the answers and
 * read back what was asked. LookOnClans must run first: it builds the registry and puts the
 * player's look into the environment, and the calls that read the look depend on it. Afterwards a
 * test sets held, equipment and refuse, raises the two product events by hand, and compares calls,
 * a single list in which the order of different calls can be seen.
 */
#pragma once

// The clan step's surroundings for its tests: the paid-clan product and the environment, which records
// every call and answers the server call or refuses it.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Purchasing.h"
#include "Engine/Random.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"

namespace ClanSelectTests {

using Gameplay::Customization::ClanConfig;
using Gameplay::Customization::CustomizationInfo;
using Gameplay::Customization::Window::IClanSelectEnvironment;
using Gameplay::Items::InventoryItemPair;
using Gameplay::Shop::Configs::IProductConfig;

// The goods can be replaced by a test, as the popup test does when it offers a product without
// items.
class PaidClanProduct final : public Gameplay::Shop::Configs::InAppProductConfig {
public:
    std::vector<InventoryItemPair> GetItems() const override { return items; }
    std::shared_ptr<const Engine::StoreProduct> Product() const override { return store; }
    std::vector<InventoryItemPair> items{{"clan_ticket", 1}};
    // Each product creates its own store object, so two products with the same goods can still be
    // told apart by pointer.
    std::shared_ptr<Engine::StoreProduct> store = std::make_shared<Engine::StoreProduct>();
};

class Environment final : public IClanSelectEnvironment {
public:
    CustomizationInfo* PlayerLook() override { return look.get(); }
    bool HoldsItems(const std::vector<InventoryItemPair>& items) override {
        // An item missing from held is inserted with count 0, so it fails any positive demand: 0
        // of 1 ticket gives false. An empty list is held by everyone, because the loop never runs.
        for (const auto& item : items)
            if (held[item.Id()] < item.Count()) return false;
        return true;
    }
    void FireClanSelect(int clanId, int entityId) override {
        calls.push_back("clan_select " + std::to_string(clanId) + " " + std::to_string(entityId));
    }
    Tasks::Task<void> SetClanAndGender() override {
        // Recorded before the refusal is thrown, so a refused call still appears in calls. The ids
        // come from the look, which shows what it held at the moment of the call.
        calls.push_back("SetClanAndGender " + std::to_string(look->ClanId()) + " " +
                        std::to_string(look->EntityId()));
        if (refuse) throw std::runtime_error("refused");
        co_return;
    }
    std::shared_ptr<void> ShowLoading(const std::string& key, bool image) override {
        calls.push_back("loading " + key + (image ? " image" : " transparent"));
        // A token that is not null, so a caller that tests it sees a loading screen in place.
        return std::make_shared<int>(1);
    }
    void HideLoading(const std::shared_ptr<void>&) override { calls.push_back("hide loading"); }
    void ShowClanInfo(std::shared_ptr<ClanConfig> clan) override {
        calls.push_back("ClanInfoPopupView " + std::to_string(clan->id));
    }
    std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>> ClanStartingEquipment(
        int clanId) override {
        // Looked up with find, so asking for a clan without an entry gives an empty list and adds
        // nothing to the map.
        const auto found = equipment.find(clanId);
        return found == equipment.end() ? std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>>{}
                                        : found->second;
    }
    void ShowEquipmentInfo(std::shared_ptr<Gameplay::Equipment::EquipmentData> piece) override {
        calls.push_back("EquipmentInfoPopupView " + piece->StaticId());
    }
    // Returns the member itself, so a test that invokes consumed reaches the popup's subscribers.
    Engine::Event<std::shared_ptr<const IProductConfig>>& OnConsumeProduct() override { return consumed; }
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>>& OnProductAlreadyBought() override {
        return alreadyBought;
    }

    // Null until LookOnClans has run.
    std::shared_ptr<CustomizationInfo> look;
    std::map<std::string, int> held;
    // The starting equipment by clan id.
    std::map<int, std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>>> equipment;
    bool refuse = false;
    std::vector<std::string> calls;
    Engine::Event<std::shared_ptr<const IProductConfig>> consumed;
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>> alreadyBought;
};

// The registry of config with clans 0, 1 and 2 enabled, and the environment's look on it: clan 0, entity
// 0, level 1.
inline std::shared_ptr<Gameplay::Customization::CustomizationController> LookOnClans(
    std::shared_ptr<Gameplay::Customization::CustomizationModuleConfig> config, Environment& environment,
    Engine::RandomSource& random) {
    Gameplay::Customization::CustomizationController::Dependencies d;
    d.moduleConfig = std::move(config);
    d.enabledClans = {0, 1, 2};
    auto registry = std::make_shared<Gameplay::Customization::CustomizationController>(std::move(d));
    // The lambda holds the registry by value, so the look keeps it alive. The random source is
    // passed as a bare pointer and must outlive the look.
    environment.look = std::make_shared<CustomizationInfo>([registry] { return registry; }, &random);
    environment.look->SetCustomizationData("", 0, 0, 0, 1, std::nullopt, std::nullopt, {}, false);
    return registry;
}

}  // namespace ClanSelectTests
