/*
 * Answers the questions and requests of the character creation windows by passing them on to the
 * customization controller, the game server, the UI manager, the shop and the other game services.
 * Services that come up later than this object are looked up at the moment of the call. It keeps
 * two pieces of state of its own: the creation step reached by calls that succeeded in this
 * session, and the set of modifiers marked as bought. SetController has to be called before any
 * request that goes to the controller.
 */
#include "Gameplay/GameplayFlow/AppCreationWindowHost.h"

#include <algorithm>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/ICustomizationEnvironment.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

AppCreationWindowHost::AppCreationWindowHost(Neighbours neighbours) : _neighbours(std::move(neighbours)) {}

// Turns the weak reference into an owning one for the length of the caller's use. The reference is
// weak because the controller owns its environment, which in turn holds this host; an owning
// pointer here would close a cycle and none of the three would be freed. It throws instead of
// returning null, so callers may dereference the result directly.
std::shared_ptr<Customization::CustomizationController> AppCreationWindowHost::Controller() const {
    auto controller = _controller.lock();
    if (!controller) throw std::logic_error("AppCreationWindowHost without the customization controller");
    return controller;
}

void AppCreationWindowHost::FinishCreation(Customization::CustomizationStage stage) {
    // The task is detached, so this returns without waiting for the stage to finish and the window
    // gets no result from it.
    Controller()->FinishCreation(stage).Forget();
}

void AppCreationWindowHost::BreakCustomization() {
    Controller()->BreakCustomization();
}

void AppCreationWindowHost::BreakFailedStage() {
    Controller()->BreakFailedCustomization();
}

const Customization::ClanEquipment& AppCreationWindowHost::ClanEquipmentOf(int clanId) {
    // The owning pointer from Controller() ends with this statement, so the returned reference
    // does not keep the controller alive.
    return Controller()->GetClanEquipment(clanId);
}

const Customization::CustomizationStepConfig* AppCreationWindowHost::StepConfig(
    Customization::CustomizationStage stage) {
    return Controller()->CustomizationStepById(stage);
}

void AppCreationWindowHost::ShowPopup(Customization::Window::PopupRequest request) {
    auto ui = Core::App::UIManager();
    // An empty show callback is handled like a missing UI manager: the view id is logged and
    // nothing opens.
    if (!ui || !request.show) {
        Engine::Debug::LogError("AppCreationWindowHost cannot show " + request.viewId);
        return;
    }
    request.show(*ui);
}

std::shared_ptr<const Shop::Configs::IProductConfig> AppCreationWindowHost::PaidClanProduct() {
    // The lookup function, the service it returns and the service's module config may each be
    // empty; in all three cases the result is null, meaning no product to offer.
    auto purchasing = _neighbours.purchasing ? _neighbours.purchasing() : nullptr;
    return purchasing && purchasing->inAppModuleConfig() ? purchasing->inAppModuleConfig()->PaidClanProduct()
                                                         : nullptr;
}

Tasks::Task<std::pair<bool, std::string>> AppCreationWindowHost::VerifyCharacterName(std::string name) {
    return Core::App::RequireGameNetwork()->VerifyCharacterNameAsync(std::move(name));
}

Tasks::Task<bool> AppCreationWindowHost::SetCharacterName(std::string name) {
    // Holds the host across the await, because _provenThisSession is written after the server has
    // answered.
    auto self = shared_from_this();
    auto call = Core::App::RequireGameNetwork()->SetCharacterNameAsync(std::move(name));
    const bool accepted = co_await std::move(call);
    // A refused name leaves the step as it was. The max keeps the step from falling: if the clan
    // call has already raised it to 2, another accepted name leaves it at 2.
    if (accepted) _provenThisSession = std::max(_provenThisSession, 1);
    co_return accepted;
}

// Takes the higher of the stored record's step and this session's step, since the record may lag
// behind calls made after sign-in. With 1 stored and 2 reached in this session the answer is 2;
// with no record the stored part counts as 0.
int AppCreationWindowHost::ProvenCreationStep() {
    auto customization = _neighbours.customization.lock();
    const auto record = customization ? customization->StoredProgress() : nullptr;
    const int stored = record ? Customization::CustomizationController::ProvenCreationStep(*record) : 0;
    return std::max(stored, _provenThisSession);
}

Customization::CustomizationInfo* AppCreationWindowHost::PlayerLook() {
    const auto& player = _neighbours.playerInfo;
    // The cast also gives null when the player has no customization info yet, so callers need to
    // test only the one pointer.
    return player ? dynamic_cast<Customization::CustomizationInfo*>(player->TryCustomizationInfo().get())
                  : nullptr;
}

bool AppCreationWindowHost::HoldsItems(const std::vector<Items::InventoryItemPair>& items) {
    return _neighbours.playerInfo && _neighbours.playerInfo->Inventory().ContainsItems(items);
}

void AppCreationWindowHost::FireClanSelect(int clanId, int entityId) {
    using namespace Services::Analytics;
    if (auto analytics = Core::App::AnalyticManager())
        analytics->FireEvent(AnalyticEventId::ClanSelect, {{AnaliticParameterId::ClanId, clanId},
                                                           {AnaliticParameterId::EntityId, entityId}});
}

Tasks::Task<void> AppCreationWindowHost::SetClanAndGender() {
    auto self = shared_from_this();
    auto call = Core::App::RequireGameNetwork()->SetClanAndGenderAsync();
    co_await std::move(call);
    // Reached only when the call completes without throwing, so a failed request does not advance
    // the step.
    _provenThisSession = std::max(_provenThisSession, 2);
}

std::shared_ptr<void> AppCreationWindowHost::ShowLoading(const std::string& key, bool imageBackground) {
    auto customization = _neighbours.customization.lock();
    // The returned pointer is an opaque handle for HideLoading; it is null when the environment is
    // gone.
    return customization ? customization->ShowLoading(key, imageBackground) : nullptr;
}

void AppCreationWindowHost::HideLoading(const std::shared_ptr<void>& loading) {
    if (auto customization = _neighbours.customization.lock()) customization->HideLoading(loading);
}

std::vector<std::shared_ptr<Equipment::EquipmentData>> AppCreationWindowHost::ClanStartingEquipment(
    int clanId) {
    std::vector<std::shared_ptr<Equipment::EquipmentData>> pieces;
    const auto controller = Controller();
    const auto manager = _neighbours.equipment ? _neighbours.equipment() : nullptr;
    if (!controller || !manager) return pieces;
    // Pieces the manager cannot turn into equipment are left out, so the list can be shorter than
    // the clan's ClanStage, and positions in the two need not match.
    for (const auto& piece : controller->GetClanEquipment(clanId).ClanStage)
        if (auto made = manager->TryGetEquipmentFromItem(piece.ToString())) pieces.push_back(std::move(made));
    return pieces;
}

void AppCreationWindowHost::ShowEquipmentInfo(std::shared_ptr<Equipment::EquipmentData> equipment) {
    if (const auto manager = _neighbours.equipment ? _neighbours.equipment() : nullptr)
        manager->OpenEquipmentInfoPopup(std::move(equipment), false);
}

void AppCreationWindowHost::ShowClanInfo(std::shared_ptr<Customization::ClanConfig> clan) {
    auto ui = Core::App::UIManager();
    if (!ui || !clan) return;
    using Customization::UI::ClanInfoPopupView;
    using Customization::UI::ClanInfoPopupViewModel;
    ui->ViewShow<ClanInfoPopupView, ClanInfoPopupViewModel>(
        ClanInfoPopupViewModel::ViewId, std::make_shared<ClanInfoPopupViewModel>(std::move(clan), nullptr));
}

// Returns an event the caller can subscribe to whether or not there is a shop. Without one it is
// this host's own event, which is not raised here. A subscription made on that fallback does not
// move over when the shop comes up later; the caller has to ask again.
Engine::Event<std::shared_ptr<const Shop::Configs::IProductConfig>>&
AppCreationWindowHost::OnConsumeProduct() {
    auto purchasing = _neighbours.purchasing ? _neighbours.purchasing() : nullptr;
    return purchasing ? purchasing->OnConsumeProduct : _noConsumed;
}

Engine::Event<std::shared_ptr<const Engine::StoreProduct>>& AppCreationWindowHost::OnProductAlreadyBought() {
    auto purchasing = _neighbours.purchasing ? _neighbours.purchasing() : nullptr;
    return purchasing ? purchasing->OnProductAlreadyBought : _noAlreadyBought;
}

std::vector<GameShared::User::Data::CustomizationData> AppCreationWindowHost::StoredCustomizations() {
    auto customization = _neighbours.customization.lock();
    const auto progress = customization ? customization->StoredProgress() : nullptr;
    if (!progress || !progress->Customization) return {};
    const auto& stored = progress->Customization->Customizations;
    // Copies the entries, so the result stays valid after the progress record is released.
    return {stored.begin(), stored.end()};
}

void AppCreationWindowHost::ShowError(const std::string& message) {
    if (auto customization = _neighbours.customization.lock()) customization->ShowError(message);
}

Tasks::Task<void> AppCreationWindowHost::BuyCustomization(std::string customizationId,
                                                          bool isRecustomization) {
    // The network task is returned as it is: no member is used after it, so the host need not be
    // held, and a purchase does not change the proven step.
    return Core::App::RequireGameNetwork()->BuyCustomizationAsync(std::move(customizationId),
                                                                  isRecustomization);
}

Tasks::Task<void> AppCreationWindowHost::SetCustomization() {
    auto self = shared_from_this();
    auto call = Core::App::RequireGameNetwork()->SetCustomizationAsync();
    co_await std::move(call);
    // Raises the step straight to 5, for instance from 2, once the server call has succeeded.
    _provenThisSession = std::max(_provenThisSession, 5);
}

Tasks::Task<void> AppCreationWindowHost::SetSect() {
    return Core::App::RequireGameNetwork()->SetSectAsync();
}

void AppCreationWindowHost::PlaySectSelectedSound() {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Core::Media::PlaySoundMessage(Core::Media::SoundId::SectSelected, nullptr));
}

// Runs onClose in the case without a skills service too, so a caller that continues its flow from
// the callback is not left waiting. The false result then says that nothing was shown.
Tasks::Task<bool> AppCreationWindowHost::TryShowNewRandomSkills(std::function<void()> onClose) {
    auto skills = _neighbours.skills ? _neighbours.skills() : nullptr;
    if (!skills) {
        // No skills service: nothing new to present.
        if (onClose) onClose();
        co_return false;
    }
    auto shown = skills->TryShowNewRandomSkills(std::move(onClose));
    co_return co_await std::move(shown);
}

bool AppCreationWindowHost::WasBought(const std::string& customizationId, const std::string& modifierId) {
    // The line break keeps the two ids apart: without it "ab" with "c" and "a" with "bc" would
    // give the same key. MarkBought has to build the key in exactly the same way.
    return _bought.contains(customizationId + "\n" + modifierId);
}

void AppCreationWindowHost::MarkBought(const std::string& customizationId, const std::string& modifierId) {
    _bought.insert(customizationId + "\n" + modifierId);
}

}  // namespace Gameplay::GameplayFlow
