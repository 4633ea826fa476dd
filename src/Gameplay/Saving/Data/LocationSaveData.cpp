/*
 * Copies the live state of a location run into its saved record. LocationSaveData::Refresh first
 * finds itself among the player's runs, then gathers effects, camera and player actor, and finally
 * stores itself again.
 */
#include "Gameplay/Saving/Data/LocationSaveData.h"

#include <memory>

#include "Core/Effects/IEffectsController.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/Extensions/Vector3Extensions.h"

namespace Gameplay::Saving::Data {

void EffectsSaveData::Read(const Core::Effects::IEffectsController& effects) {
    fog = effects.FogSave();
}

void ActorSaveData::Read(const Reading& actor) {
    id = actor.id;
    // Compared exactly, with no tolerance: even a tiny shift stores the full position.
    const bool configuredPlace = actor.position.x == actor.configuredPosition.x &&
                                 actor.position.y == actor.configuredPosition.y &&
                                 actor.position.z == actor.configuredPosition.z;
    position = configuredPlace ? Location::Configuration::CustomVector3{} : actor.position;
    // With a configured 90 degrees, 90.05 is stored as 0 and 95 as 95.
    rotationY =
        Utils::Extensions::Vector3Extensions::IsRotationEquals(actor.rotationY, actor.configuredRotationY)
            ? 0.0f
            : actor.rotationY;
    state = actor.state;
}

bool LocationSaveData::Refresh(Player::PlayerInfo& playerInfo, const Engine::VirtualCamera* followCamera,
                               const ActorSaveData::Reading& playerActor,
                               const Core::Effects::IEffectsController* effectsController) {
    auto& runs = playerInfo.LocationsSaveData;
    // The list holds shared pointers, so the owning pointer is taken from it to be handed back to
    // Set.
    std::shared_ptr<LocationSaveData> self;
    std::size_t index = 0;
    for (; index < runs.Items().size(); ++index)
        if (runs.Items()[index].get() == this) {
            self = runs.Items()[index];
            break;
        }
    if (!self) return false;

    // Created only when absent, so earlier fog survives a refresh without a controller.
    if (!effects) effects.emplace();
    if (effectsController) effects->Read(*effectsController);
    if (const auto* aim = followCamera ? followCamera->GetPovAim() : nullptr) {
        cameraTargetPitch = aim->VerticalAxis.Value;
        cameraTargetYaw = aim->HorizontalAxis.Value;
    }
    ActorSaveData player;
    player.Read(playerActor);
    playerSaveData = std::move(player);
    // Comes last, so that the change carries the fields filled in above.
    runs.Set(index, std::move(self));
    return true;
}

}  // namespace Gameplay::Saving::Data
