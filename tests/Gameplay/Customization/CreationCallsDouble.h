/*
 * One object plays four roles for the creation popups: the name, clan and result environments and
 * the window host. Most calls succeed at once or do nothing, so a flow under test runs on without
 * a server. The host hands out this same object for each environment, so the panels share one
 * look, one player and one list of calls. A test steers it through steps, equipment and
 * refuseStore, and decides itself when skillsClose runs.
 */
#pragma once

// The server side of the creation popups answering yes at once, over a look of its own (or the one given),
// and a window host that records the popups its panels ask for. The skills step holds the result popup's
// close until the test runs it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Purchasing.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"

namespace CustomizationTests {

// Must be owned by a shared_ptr: NameCalls, ResultCalls and ClanCalls use shared_from_this, which
// throws std::bad_weak_ptr for an object on the stack.
class CreationCallsDouble final : public Gameplay::Customization::Window::INameEnterEnvironment,
                                  public Gameplay::Customization::Window::IClanSelectEnvironment,
                                  public Gameplay::Customization::Window::ICharacterCreatedEnvironment,
                                  public Gameplay::Customization::Window::ICreationWindowHost,
                                  public std::enable_shared_from_this<CreationCallsDouble> {
public:
    // The parameter hides the member of the same name and is moved from, so the player is built
    // from this->look. That relies on look being declared before player, as members are
    // initialised in the order of declaration.
    explicit CreationCallsDouble(std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
                                     std::make_shared<Gameplay::Customization::CustomizationInfo>())
        : look(std::move(look)), player(std::make_shared<Gameplay::Player::PlayerInfo>(this->look)) {
        // At the start of the clan stage.
        player->CustomizationStageObservable.SetValue(1);
    }

    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) override {
        // The name comes back unchanged, as accepted.
        co_return std::make_pair(true, name);
    }
    Tasks::Task<bool> SetCharacterName(std::string) override { co_return true; }

    Gameplay::Customization::CustomizationInfo* PlayerLook() override { return look.get(); }
    // Whatever goods are asked for count as held, so a paid clan is available without further
    // setup.
    bool HoldsItems(const std::vector<Gameplay::Items::InventoryItemPair>&) override { return true; }
    void FireClanSelect(int, int) override {}
    Tasks::Task<void> SetClanAndGender() override { co_return; }
    // No token is needed, since HideLoading ignores the one it is given.
    std::shared_ptr<void> ShowLoading(const std::string&, bool) override { return nullptr; }
    void HideLoading(const std::shared_ptr<void>&) override {}
    void ShowClanInfo(std::shared_ptr<Gameplay::Customization::ClanConfig>) override {}
    std::vector<std::shared_ptr<Gameplay::Equipment::EquipmentData>> ClanStartingEquipment(int) override {
        return {};
    }
    void ShowEquipmentInfo(std::shared_ptr<Gameplay::Equipment::EquipmentData>) override {}
    Engine::Event<std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>>& OnConsumeProduct()
        override {
        return consumed;
    }
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>>& OnProductAlreadyBought() override {
        return alreadyBought;
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return player; }
    std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() override { return {}; }
    void ShowError(const std::string&) override {}
    Tasks::Task<void> BuyCustomization(std::string, bool) override { co_return; }
    Tasks::Task<void> SetCustomization() override {
        // Counted before the refusal, so stores is the number of attempts: one refused and one
        // accepted call give 2.
        ++stores;
        if (refuseStore) throw std::runtime_error("look refused");
        co_return;
    }
    Tasks::Task<void> SetSect() override { co_return; }
    void PlaySectSelectedSound() override {}
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override {
        // Kept instead of run, so the flow waits until the test calls skillsClose. A later call
        // replaces the one stored before.
        skillsClose = std::move(onClose);
        co_return false;
    }
    bool WasBought(const std::string&, const std::string&) override { return false; }
    void MarkBought(const std::string&, const std::string&) override {}
    void ForgetBought() override {}
    // The two ways of breaking off are recorded under different words, so a test can tell which
    // one was taken.
    void BreakCustomization() override { calls.push_back("break"); }
    void BreakFailedStage() override { calls.push_back("break failed"); }

    void FinishCreation(Gameplay::Customization::CustomizationStage) override { calls.push_back("finish"); }
    // The same equipment is given for any clan id, as a reference to the member, so later changes
    // to it are seen by the caller.
    const Gameplay::Customization::ClanEquipment& ClanEquipmentOf(int) override { return equipment; }
    const Gameplay::Customization::CustomizationStepConfig* StepConfig(
        Gameplay::Customization::CustomizationStage stage) override {
        // The first step with the stage's id wins, and a stage without a step gives null. The
        // pointer leads into steps, so adding to that vector afterwards can leave it dangling.
        for (const auto& step : steps)
            if (step.Id == stage) return &step;
        return nullptr;
    }
    void ShowPopup(Gameplay::Customization::Window::PopupRequest request) override {
        // The id is recorded before the request is moved away, and it is recorded whether or not
        // requests are kept.
        calls.push_back(request.viewId);
        if (keepRequests) requests.push_back(std::move(request));
    }
    int ProvenCreationStep() override { return 5; }
    std::shared_ptr<Gameplay::Customization::Window::INameEnterEnvironment> NameCalls() override {
        return shared_from_this();
    }
    std::shared_ptr<Gameplay::Customization::Window::ICharacterCreatedEnvironment> ResultCalls() override {
        return shared_from_this();
    }
    std::shared_ptr<Gameplay::Customization::Window::IClanSelectEnvironment> ClanCalls() override {
        return shared_from_this();
    }
    // No paid-clan product is offered by this host, so code that receives it has to cope with
    // null.
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> PaidClanProduct() override {
        return nullptr;
    }

    std::vector<std::string> calls;
    // Kept only when asked: a kept model that holds this double would hold it for ever.
    bool keepRequests = false;
    // Filled only while keepRequests is set. A test that turns it on should clear this list when
    // done, so that a request leading back to this double does not keep it alive.
    std::vector<Gameplay::Customization::Window::PopupRequest> requests;
    // Empty until TryShowNewRandomSkills was called; running it before that throws
    // std::bad_function_call.
    std::function<void()> skillsClose;
    // The stage steps StepConfig answers from; the looks stored, and whether storing is refused.
    std::vector<Gameplay::Customization::CustomizationStepConfig> steps;
    int stores = 0;
    bool refuseStore = false;
    Gameplay::Customization::ClanEquipment equipment;

    // Keep this above player: the constructor reads it while initialising the player.
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    // Raised by a test, not by the double: none of its own methods invokes either event.
    Engine::Event<std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>> consumed;
    Engine::Event<std::shared_ptr<const Engine::StoreProduct>> alreadyBought;
};

}  // namespace CustomizationTests
