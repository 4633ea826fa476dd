/*
 * Connects the shop's offer conditions to the services of the play session, as they were handed
 * over at construction. Plain questions are delegated, while events are mostly passed through
 * small lambdas that drop or translate the service's arguments before calling the condition's
 * handler. Apart from the player model, a source may be null: subscribing then returns an empty
 * subscription, and questions give false, zero, an empty string or no value. Battle kinds leave in
 * the shop's own enumeration.
 */
#include "Gameplay/GameplayFlow/AppOfferConditionsEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"

namespace Gameplay::GameplayFlow {

namespace {

using Shop::Offers::OfferBattleKind;

OfferBattleKind KindOf(NewBattle::Core::BattleType type) {
    switch (type) {
        case NewBattle::Core::BattleType::PvP:
            return OfferBattleKind::PvP;
        case NewBattle::Core::BattleType::Dungeon:
            return OfferBattleKind::Dungeon;
        case NewBattle::Core::BattleType::PvE:
            // PvE leaves the switch for the shared return, which also covers a value outside the
            // enumeration. With no default label, a compiler can still warn when a new enumerator
            // has no case.
            break;
    }
    return OfferBattleKind::PvE;
}

}  // namespace

AppOfferConditionsEnvironment::AppOfferConditionsEnvironment(Sources sources) : _sources(std::move(sources)) {
    // Tested once here, on the member since the parameter has been moved from; the health, level
    // and blood methods below then dereference the model without a check.
    if (!_sources.playerInfo)
        throw std::invalid_argument("AppOfferConditionsEnvironment needs the player model");
}

Utils::ObservableVars::Observable<std::uint32_t>& AppOfferConditionsEnvironment::CurrentHealth() {
    // The reference points into the player model, which this object keeps alive through its
    // sources; a caller must not use it beyond the model's life.
    return _sources.playerInfo->CurrentHealthObservable;
}

Utils::ObservableVars::Observable<std::int32_t>& AppOfferConditionsEnvironment::Level() {
    return _sources.playerInfo->LevelObservable;
}

std::shared_ptr<Inventory::InventoryItemModel> AppOfferConditionsEnvironment::BloodItem() {
    return _sources.playerInfo->Inventory().GetItemOrCreate(Items::ItemID::CurrencyBlood);
}

Engine::Subscription AppOfferConditionsEnvironment::OnQuestCompleted(Handler handler) {
    if (!_sources.quests) return {};
    // The completed quest is not passed on, so the handler learns only that some quest ended. A
    // condition about one particular quest needs the check from FindQuest.
    return _sources.quests->OnQuestCompleted.Subscribe(
        [handler = std::move(handler)](Progression::Quest::ILocationQuest&) { handler(); });
}

std::function<bool()> AppOfferConditionsEnvironment::FindQuest(const std::string& questId) {
    auto quest = _sources.quests ? _sources.quests->GetQuest(questId) : nullptr;
    // The empty function is the sign for "no quest". Callers must test it first, because calling
    // an empty std::function throws.
    if (!quest) return {};
    // The closure shares ownership of the quest and reads its state at each call, so one lookup
    // gives a check that stays current.
    return [quest = std::move(quest)] { return quest->Completed(); };
}

std::string AppOfferConditionsEnvironment::CurrentLocationId() {
    return _sources.locations ? _sources.locations->CurrentLocationId() : std::string();
}

bool AppOfferConditionsEnvironment::IsCompleteLocation(const std::string& locationId) {
    return _sources.locations && _sources.locations->IsCompleteLocation(locationId);
}

Engine::Subscription AppOfferConditionsEnvironment::OnBattleStarted(Handler handler) {
    if (!_sources.locations) return {};
    return _sources.locations->LocationEvents().OnBattleStarted.Subscribe(std::move(handler));
}

Engine::Subscription AppOfferConditionsEnvironment::OnBattleEnded(
    std::function<void(OfferBattleKind)> handler) {
    if (!_sources.locations) return {};
    return _sources.locations->LocationEvents().OnBattleEnded.Subscribe(
        [handler = std::move(handler)](const NewBattle::Core::BattleResult& result) {
            // The handler gets only the kind of battle; nothing else of the result reaches it.
            handler(KindOf(result.BattleType));
        });
}

Engine::Subscription AppOfferConditionsEnvironment::OnTriggerCompleted(
    std::function<void(const std::string&)> handler) {
    if (!_sources.locations) return {};
    return _sources.locations->LocationEvents().OnTriggerCompleted.Subscribe(
        [handler = std::move(handler)](const ::Core::Gameplay::InteractionSystem::InteractEventArgs& args) {
            // A trigger is identified by its actor's id. With no interactable or no actor the
            // handler still runs, with an empty string, so listeners must expect one.
            const auto* actor = args.Interactable ? args.Interactable->Actor() : nullptr;
            handler(actor ? actor->Id() : std::string());
        });
}

std::optional<Shop::Offers::OfferBattle> AppOfferConditionsEnvironment::CurrentBattle() {
    // The conditional produces a temporary shared pointer, and binding it to a const reference
    // extends its life to the end of the method, so the battle stays owned while it is read.
    const auto& instance = _sources.battles ? _sources.battles->CurrentBattleInstance() : nullptr;
    if (!instance) return std::nullopt;
    return Shop::Offers::OfferBattle{KindOf(instance->BattleType()), instance->BattleId()};
}

std::optional<Shop::Offers::OfferBattleFighter> AppOfferConditionsEnvironment::PlayerBattleFighter() {
    auto instance = _sources.battles ? _sources.battles->CurrentBattleInstance() : nullptr;
    // The player's fighter is the first member of the player team; an empty team or a null first
    // entry counts as having no fighter.
    if (!instance || instance->PlayerTeam().empty() || !instance->PlayerTeam().front()) return std::nullopt;
    auto* character = &instance->PlayerTeam().front()->BattleCharacter();
    // The health pointer and the alive check both refer to a character reached through the battle
    // instance, so the result carries a share of that instance. The character's address is taken
    // beforehand because the move leaves the local pointer empty.
    return Shop::Offers::OfferBattleFighter{
        &character->HealthObservable, [character] { return character->IsAlive(); }, std::move(instance)};
}

bool AppOfferConditionsEnvironment::IsDungeonTutorial() {
    return _sources.dungeons && _sources.dungeons->IsDungeonTutorial();
}

std::int32_t AppOfferConditionsEnvironment::MedicKitsAmount() {
    return _sources.medicKits ? _sources.medicKits->Amount() : 0;
}

Engine::Subscription AppOfferConditionsEnvironment::OnMedicKitsChanged(
    std::function<void(std::int32_t)> handler) {
    if (!_sources.medicKits) return {};
    return _sources.medicKits->OnAmountChanged.Subscribe(std::move(handler));
}

Engine::Subscription AppOfferConditionsEnvironment::OnPlayerImpact(Handler handler) {
    if (!_sources.properties) return {};
    // The impact's details are dropped: the handler is told that an impact happened, not what it
    // did.
    return _sources.properties->OnTakeImpact.Subscribe(
        [handler = std::move(handler)](const ::Core::Gameplay::Properties::ImpactResult&) { handler(); });
}

bool AppOfferConditionsEnvironment::IsOnShowColorCustomization() {
    return _sources.customization && _sources.customization->IsOnShowColorCustomization();
}

::Core::MessageSystem::IMessageBus* AppOfferConditionsEnvironment::MessageBus() {
    return ::Core::App::MessageBus().get();
}

}  // namespace Gameplay::GameplayFlow
