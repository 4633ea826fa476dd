#pragma once

#include "Gameplay/Lobby/Map/UI/IMapDestinationPopupEnvironment.h"

namespace Gameplay::Lobby::Map::UI {

// The destination popup's surroundings in the running app: the session's location manager, player model
// and navigation panel, the map module configuration and the UI manager. What is missing reads as empty
// and does nothing. Main thread.
class AppMapDestinationPopupEnvironment final : public IMapDestinationPopupEnvironment {
public:
    static constexpr const char* ConfirmPopupId = "GenericDialog";
    static constexpr const char* ConfirmTitleKey = "map/full_info_purchase_title";
    static constexpr const char* ConfirmTextKey = "map/full_info_purchase_text";
    static constexpr const char* ConfirmYesKey = "map/full_info_purchase_yes";
    static constexpr const char* ConfirmNoKey = "map/full_info_purchase_no";

    std::vector<std::shared_ptr<MapItem>> GetMapActors(const std::string& locationId,
                                                       Configuration::Actors::ActorConfigType kind) override;
    std::vector<Location::LocationQuestInfo> VisibleLocationQuests(const std::string& locationId) override;
    std::string CurrentLocationId() override;
    std::vector<std::shared_ptr<const MapItemConfig>> MapSects() override;
    std::vector<std::shared_ptr<const MapItemConfig>> MapClans() override;
    void ShowNoLobbyScreen() override;
    bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) override;
    void ConfirmPayment(const std::vector<Items::InventoryItemPair>& price,
                        std::function<void()> onConfirm) override;
    void OfferBloodShop() override;
};

}  // namespace Gameplay::Lobby::Map::UI
