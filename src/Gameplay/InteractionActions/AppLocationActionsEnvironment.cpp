/*
 * Turns each request of the location actions into a call on a session service, the app's screens
 * or the game network. Session services are looked up anew on each call through Require, which
 * throws, or through TryService where the code can go on without the service. Network requests
 * hand back the network's own task, while battle start and replay drop theirs. When a popup cannot
 * be shown, its callback is still called, so that the waiting action gets an answer.
 */
#include "Gameplay/InteractionActions/AppLocationActionsEnvironment.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/UI/UIElement.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RestoreHealthButton.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::InteractionActions {

using GameplayFlow::IGameFlow;

namespace {

using Core::Gameplay::GameplaySystem::Actions::LocationInteractionCommand;

// Fetched for each request. The callers are plain functions and not coroutines, so this exception
// leaves the call itself and does not arrive through the returned task.
Meta::NetworkManager::GameNetworkManager& Network() {
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("AppLocationActionsEnvironment without a game network");
    return *network;
}

}  // namespace

// The source is only stored here; no service is looked up until a method needs it.
AppLocationActionsEnvironment::AppLocationActionsEnvironment(GameplayFlow::SessionServicesSource services)
    : _services(std::move(services)) {}

template <class T>
std::shared_ptr<T> AppLocationActionsEnvironment::Require() const {
    // The result is never null, which is why callers dereference it directly. The type name in the
    // error comes from typeid, so its spelling depends on the compiler.
    auto service = GameplayFlow::TryService<T>(_services);
    if (!service)
        throw std::logic_error(std::string("AppLocationActionsEnvironment without ") + typeid(T).name());
    return service;
}

std::uint32_t AppLocationActionsEnvironment::PlayerCurrentHealth() {
    return Require<Player::PlayerInfo>()->CurrentHealth();
}

std::int32_t AppLocationActionsEnvironment::MinHealthForBattle() {
    const auto global = Core::App::GlobalConfig();
    // Without a global config, or without a battle section in it, the value comes from a
    // default-constructed BattleModuleConfig, so a caller gets a usable limit instead of an error.
    const auto battle = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
    return battle ? battle->MinHealthForBattle() : Battle::BattleModuleConfig().MinHealthForBattle();
}

void AppLocationActionsEnvironment::StartRegularBattle(
    Core::Gameplay::Fields::ICharacterStatsValue::Stats enemiesStats,
    Core::Gameplay::Fields::ICharacterStatsValue::Stats alliesStats,
    std::vector<Items::InventoryItemPair> rewards,
    std::shared_ptr<Core::Gameplay::Fields::IBattlePositionValue> battlePosition, std::string actorId,
    BattleEndedHandler onEnded) {
    // The battle's task is not awaited, so the caller learns of the end through onEnded, which
    // goes to the manager. A missing battle manager still throws here, before anything is started.
    Require<NewBattle::INewBattleManager>()
        ->StartRegularBattle(std::move(enemiesStats), std::move(alliesStats), std::move(rewards),
                             std::move(battlePosition), std::move(actorId), std::move(onEnded))
        .Forget();
}

bool AppLocationActionsEnvironment::IsLoseSplashVisible() {
    auto ui = Core::App::UIManager();
    // No screen manager or no splash element counts as not visible.
    auto* splash = ui ? ui->GetUiElement<Core::UI::UIElement>(LoseSplashId, false) : nullptr;
    return splash && splash->IsVisible();
}

void AppLocationActionsEnvironment::ShowRestoreHealthPopup() {
    Location::UI::RestoreHealthButton::ShowBloodHelper(false);
}

bool AppLocationActionsEnvironment::HasSkill(const GameShared::Config::SkillId& skillId) {
    return Require<Lobby::Skills::ISkillsManager>()->HasSkill(skillId);
}

std::vector<AppLocationActionsEnvironment::StrategyPtr> AppLocationActionsEnvironment::Strategies() {
    // The caller gets a vector of its own and can reorder or trim it without changing the
    // manager's list; the strategies themselves are shared.
    std::vector<StrategyPtr> strategies;
    for (const auto& strategy : Require<Lobby::Skills::ISkillsManager>()->Strategies())
        strategies.push_back(strategy);
    return strategies;
}

// This flag is only read here, while the one for blood also has a setter below.
bool AppLocationActionsEnvironment::AutoConfirmUseSkillForObstacles() {
    return Require<Player::PlayerInfo>()->AutoConfirmUseSkillForObstacles.Value();
}

bool AppLocationActionsEnvironment::AutoConfirmUseBloodForObstacles() {
    return Require<Player::PlayerInfo>()->AutoConfirmUseBloodForObstacles.Value();
}

void AppLocationActionsEnvironment::SetAutoConfirmUseBloodForObstacles(bool value) {
    Require<Player::PlayerInfo>()->AutoConfirmUseBloodForObstacles.SetValue(value);
}

bool AppLocationActionsEnvironment::InventoryContainsItems(
    const std::vector<Items::InventoryItemPair>& items) {
    return Require<Player::PlayerInfo>()->Inventory().ContainsItems(items);
}

// Removes without asking first whether the items are there; InventoryContainsItems is the separate
// question for that.
void AppLocationActionsEnvironment::InventoryRemoveItems(const std::vector<Items::InventoryItemPair>& items) {
    Require<Player::PlayerInfo>()->Inventory().RemoveItems(items);
}

void AppLocationActionsEnvironment::ShowSkillRequiredPopup(const GameShared::Config::SkillId& skillId,
                                                           bool hasSkill,
                                                           std::function<void(bool)> onConfirm) {
    using Lobby::Skills::UI::SkillRequiredPopupView;
    using Lobby::Skills::UI::SkillRequiredPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        // Without screens nobody can answer: the obstacle stays closed.
        Engine::Debug::LogError("AppLocationActionsEnvironment no UIManager for the skill requirement (" +
                                skillId.ToString() + ")");
        // The refusal is given at once, inside this call, so a caller must be ready for onConfirm
        // to run before ShowSkillRequiredPopup returns.
        if (onConfirm) onConfirm(false);
        return;
    }
    auto skill = std::make_shared<Battle::Skills::StaticSkillData>(skillId);
    // The player model is looked up with TryService and not Require, so a session without one
    // passes an empty pointer to the popup instead of failing the call.
    ui->ViewShow<SkillRequiredPopupView, SkillRequiredPopupViewModel>(
        SkillRequiredPopupViewModel::ViewId, std::make_shared<SkillRequiredPopupViewModel>(
                                                 std::move(skill), hasSkill, std::move(onConfirm),
                                                 GameplayFlow::TryService<Player::PlayerInfo>(_services)));
}

void AppLocationActionsEnvironment::ShowConfirmPopup(const std::string& title, const std::string& body,
                                                     const std::string& remember, const std::string& confirm,
                                                     const std::vector<Items::InventoryItemPair>& price,
                                                     std::function<void()> onClose,
                                                     std::function<void(bool)> onConfirm) {
    // onClose is copied because the fallback below may still need it; onConfirm is not used again
    // and can be moved.
    auto model = std::make_shared<UI::UIElements::Popups::ActionActivationConfirmPopupViewModel>(
        title, body, remember, confirm, price, onClose, std::move(onConfirm));
    if (UI::UIElements::Popups::ShowActionActivationConfirmPopup(std::move(model))) return;
    Engine::Debug::LogError("AppLocationActionsEnvironment no UIManager for the confirmation");
    // An unshown confirmation ends as a closed one: onClose runs and onConfirm is not called with
    // false. A caller that must react in this case has to do so in onClose.
    if (onClose) onClose();
}

// Borrows the dialog of the shop goods environment, so the location actions and the shop share one
// implementation.
void AppLocationActionsEnvironment::ShowNoCurrencyDialog(std::function<void()> onYes) {
    Inventory::AppShopGoodsEnvironment().ShowNoCurrencyDialog(std::move(onYes));
}

void AppLocationActionsEnvironment::ShowStore(const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = GameplayFlow::TryService<Shop::PurchasingManager>(_services)) {
        // The shop is opened on the hot offers whatever the button; buttonId and windowId only go
        // along with the request.
        purchasing->OpenShop(::Core::Purchases::InAppShopCategory::HotOffers, buttonId, windowId);
        return;
    }
    Engine::Debug::LogError("AppLocationActionsEnvironment no purchasing manager for the shop (" + buttonId +
                            ", " + windowId + ")");
}

void AppLocationActionsEnvironment::SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                                                  Core::Gameplay::States::StateNames state) {
    Require<Core::Gameplay::ActorSystem::IActorManager>()->SetActorState(actor, state);
}

GameShared::Config::SharedVector3 AppLocationActionsEnvironment::PlayerPosition() {
    auto* player = Require<Core::Gameplay::ActorSystem::IActorManager>()->GetPlayerActor();
    // The scene object is asked for only after the actor says it exists on the scene.
    auto* object = player && player->IsExistOnScene() ? player->SceneObject() : nullptr;
    // Without a player actor or scene object the result is a default SharedVector3. A caller
    // cannot tell it from a real position with the same coordinates.
    if (!object) return {};
    const auto at = object->GetTransform()->Position();
    return GameShared::Config::SharedVector3(at.x, at.y, at.z);
}

Tasks::Task<void> AppLocationActionsEnvironment::SetLocationPlayerPositionAsync(
    std::string locationId, GameShared::Config::SharedVector3 position) {
    return Network().SetLocationPlayerPositionAsync(std::move(locationId), position);
}

Tasks::Task<void> AppLocationActionsEnvironment::SendInteractionCommandAsync(
    LocationInteractionCommand command, std::string locationId, std::string actorId) {
    // Taken before the switch, so a missing network is reported first, even for an unknown
    // command.
    auto& network = Network();
    // Each command maps to one server request with the same two ids. There is no default label, so
    // a compiler that warns about unhandled enum values can point here when a command is added.
    switch (command) {
        case LocationInteractionCommand::UseActionPoint:
            return network.UseActionPointAsync(std::move(locationId), std::move(actorId));
        case LocationInteractionCommand::TakeLocationItem:
            return network.TakeLocationItemAsync(std::move(locationId), std::move(actorId));
        case LocationInteractionCommand::BiteLocationVictim:
            return network.BiteLocationVictimAsync(std::move(locationId), std::move(actorId));
        case LocationInteractionCommand::UseInteractiveObject:
            return network.UseInteractiveObjectAsync(std::move(locationId), std::move(actorId));
        case LocationInteractionCommand::DestroyActor:
            return network.DestroyActorAsync(std::move(locationId), std::move(actorId));
    }
    // Reached only by a value that matches no case. An unlisted value of 99, for example, throws
    // with the text "LocationInteractionCommand 99", and no request is sent.
    throw std::out_of_range("LocationInteractionCommand " + std::to_string(static_cast<int>(command)));
}

Tasks::Task<void> AppLocationActionsEnvironment::UseSkillOnLocationAsync(std::string locationId,
                                                                         GameShared::Config::SkillId skillId,
                                                                         std::string actorId) {
    return Network().UseSkillOnLocationAsync(std::move(locationId), std::move(skillId), std::move(actorId));
}

void AppLocationActionsEnvironment::ReplayLocation(bool clearProgress, bool useCheckpoint) {
    // The flow comes from the current gameplay session and not from _services as elsewhere in this
    // class.
    auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // No session, a session without a flow and a flow that is not an IGameFlow all end as a null
    // pointer here, and so in the same exception below.
    auto flow = session ? std::dynamic_pointer_cast<IGameFlow>(session->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("AppLocationActionsEnvironment ReplayLocation without a game flow");
    // The replay is started and not awaited; the caller gets no signal when it is done.
    flow->ReplayLocationAsync(clearProgress, useCheckpoint).Forget();
}

// Goes straight to a static function, so it works without any session service.
void AppLocationActionsEnvironment::SetPlayerControllerEnable(Engine::Transform* player, bool value) {
    Location::LocationManager::SetPlayerControllerEnable(player, value);
}

}  // namespace Gameplay::InteractionActions
