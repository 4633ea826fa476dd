#pragma once

// The running client behind the creation windows and their popups: the customization controller, the
// player, the game server's character calls, the screens, the shop's paid-clan product and notices, the
// skills service and analytics. Main thread.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"

namespace Gameplay::Customization {
class CustomizationController;
class ICustomizationEnvironment;
}  // namespace Gameplay::Customization
namespace Gameplay::Shop {
class PurchasingManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}

namespace Gameplay::GameplayFlow {

class AppCreationWindowHost final : public Customization::Window::ICreationWindowHost,
                                    public Customization::Window::INameEnterEnvironment,
                                    public Customization::Window::IClanSelectEnvironment,
                                    public Customization::Window::ICharacterCreatedEnvironment,
                                    public std::enable_shared_from_this<AppCreationWindowHost> {
public:
    struct Neighbours {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // The controller's own environment (which holds this host): the loading overlay, the error popup,
        // the stored progress.
        std::weak_ptr<Customization::ICustomizationEnvironment> customization;
        // Made after the controller: looked up at each call.
        std::function<std::shared_ptr<Shop::PurchasingManager>()> purchasing;
        std::function<std::shared_ptr<Lobby::Skills::ISkillsManager>()> skills;
        // Makes the display pieces of the clan's equipment and shows their info.
        std::function<std::shared_ptr<Equipment::IEquipmentManager>()> equipment;
    };

    explicit AppCreationWindowHost(Neighbours neighbours);
    // The controller is made with its environment, which holds this host: given afterwards.
    void SetController(std::weak_ptr<Customization::CustomizationController> controller) {
        _controller = std::move(controller);
    }

    // ---- window ----
    std::shared_ptr<Player::PlayerInfo> PlayerInfo() override { return _neighbours.playerInfo; }
    void FinishCreation(Customization::CustomizationStage stage) override;
    void BreakCustomization() override;
    const Customization::ClanEquipment& ClanEquipmentOf(int clanId) override;
    const Customization::CustomizationStepConfig* StepConfig(
        Customization::CustomizationStage stage) override;
    void ShowPopup(Customization::Window::PopupRequest request) override;
    int ProvenCreationStep() override;
    std::shared_ptr<Customization::Window::INameEnterEnvironment> NameCalls() override {
        return shared_from_this();
    }
    std::shared_ptr<Customization::Window::ICharacterCreatedEnvironment> ResultCalls() override {
        return shared_from_this();
    }
    std::shared_ptr<Customization::Window::IClanSelectEnvironment> ClanCalls() override {
        return shared_from_this();
    }
    std::shared_ptr<const Shop::Configs::IProductConfig> PaidClanProduct() override;

    // ---- name ----
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) override;
    Tasks::Task<bool> SetCharacterName(std::string name) override;

    // ---- clan ----
    Customization::CustomizationInfo* PlayerLook() override;
    bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) override;
    void FireClanSelect(int clanId, int entityId) override;
    Tasks::Task<void> SetClanAndGender() override;
    std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) override;
    void HideLoading(const std::shared_ptr<void>& loading) override;
    void ShowClanInfo(std::shared_ptr<Customization::ClanConfig> clan) override;
    std::vector<std::shared_ptr<Equipment::EquipmentData>> ClanStartingEquipment(int clanId) override;
    void ShowEquipmentInfo(std::shared_ptr<Equipment::EquipmentData> equipment) override;
    Engine::Event<std::shared_ptr<const Shop::Configs::IProductConfig>>& OnConsumeProduct() override;
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>>& OnProductAlreadyBought() override;

    // ---- result ----
    std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() override;
    void ShowError(const std::string& message) override;
    Tasks::Task<void> BuyCustomization(std::string customizationId, bool isRecustomization) override;
    Tasks::Task<void> SetCustomization() override;
    Tasks::Task<void> SetSect() override;
    void PlaySectSelectedSound() override;
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override;
    bool WasBought(const std::string& customizationId, const std::string& modifierId) override;
    void MarkBought(const std::string& customizationId, const std::string& modifierId) override;
    void ForgetBought() override { _bought.clear(); }
    void BreakFailedStage() override;

private:
    std::shared_ptr<Customization::CustomizationController> Controller() const;

    Neighbours _neighbours;
    std::weak_ptr<Customization::CustomizationController> _controller;
    std::set<std::string> _bought;
    // The creation step that this session's own accepted calls back (the stored record is the sign-in's).
    int _provenThisSession = 0;
    // Without a shop the clan screen hears no purchase.
    Engine::Event<std::shared_ptr<const Shop::Configs::IProductConfig>> _noConsumed;
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>> _noAlreadyBought;
};

}  // namespace Gameplay::GameplayFlow
