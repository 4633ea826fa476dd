/*
 * Registers the view components of a battle character under string names, tying named data fields
 * to C++ members so that a loader can fill them. Plain members go through Field, while the slot
 * list of ModelWrapper needs its own reader. The function keeps no state and only writes to the
 * registry it is given.
 */
#include "Gameplay/NewBattle/NewBattleKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/BattleCharacterSelectorView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"

namespace Gameplay::NewBattle {

void RegisterNewBattleKinds(Engine::World::KindRegistry& registry) {
    using namespace View;
    registry.Component<BattleCharacterAnimationsView>("BattleCharacterAnimationsView")
        .Field("animator", &BattleCharacterAnimationsView::animator)
        .Field("customizableEquipmentView", &BattleCharacterAnimationsView::customizableEquipmentView)
        .Field("eventActionsHandler", &BattleCharacterAnimationsView::eventActionsHandler)
        .Field("layer", &BattleCharacterAnimationsView::layer);
    registry.Component<ScriptedBattleAnimator>("ScriptedBattleAnimator")
        .Field("animator", &ScriptedBattleAnimator::animator)
        .Field("eventActionsHandler", &ScriptedBattleAnimator::eventActionsHandler);
    using Slot = ModelWrapper::VfxSlotPair;
    // Two members load directly, but vfxSlotPairs is a list of records, so its setter reads each
    // record field by field into a Slot.
    registry.Component<ModelWrapper>("ModelWrapper")
        .Field("damageTextPoint", &ModelWrapper::damageTextPoint)
        .Field("statsFollowTarget", &ModelWrapper::statsFollowTarget)
        .Setter("vfxSlotPairs", [](ModelWrapper& wrapper, const Engine::JsonNode& value,
                                   Engine::World::LoadContext& context) {
            Engine::World::ReadRecords<Slot>(
                wrapper.vfxSlotPairs, value, context,
                {{"SlotType",
                  [](Slot& slot, const Engine::JsonNode& type, Engine::World::LoadContext&) {
                      // The slot type is written in the data by name: a record with SlotType
                      // "Soul" gets BattleVFXSlotType::Soul. A new enumerator needs an entry here
                      // before data can name it.
                      Engine::World::ReadEnum(slot.SlotType, type,
                                              {{"Shield", BattleVFXSlotType::Shield},
                                               {"HealthSteal", BattleVFXSlotType::HealthSteal},
                                               {"Soul", BattleVFXSlotType::Soul},
                                               {"Origin", BattleVFXSlotType::Origin}});
                  }},
                 {"SlotPoint", Engine::World::RecordField(&Slot::SlotPoint)}});
        });
    // This kind and the next are registered without fields, so data can name them but has no
    // member to fill.
    registry.Component<BattleCharacterModifiersView>("BattleCharacterModifiersView");
    registry.Component<BattleCharacterSelectorView>("BattleCharacterSelectorView");
}

}  // namespace Gameplay::NewBattle
