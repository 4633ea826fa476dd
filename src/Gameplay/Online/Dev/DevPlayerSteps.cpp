/*
 * Finds the player character, steers it through its input component, says in words why a walk is
 * stuck and taps points of the world map. PlayerObject looks the character up afresh on each call
 * and the walking steps go through it, so a character that is gone gives false, nullptr or a text
 * and not a stale pointer. No state is kept here between calls: the caller repeats a step each
 * frame and holds the settle time that TapMapPoint reads and writes.
 */
#include "Gameplay/Online/Dev/DevPlayerSteps.h"

#include <cstdio>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Location/Dev/StickInput.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Dev {

// A button without listeners is refused because a press on it would do nothing. Null is tested
// first, as the other tests go through the pointer.
bool Pressable(Engine::Button* button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->OnClick().ListenerCount() > 0;
}

// The height is left out: (1.5, 7, -2) reads "(1.50, -2.00)". snprintf cuts a text that is too
// long for the buffer and still terminates it.
std::string At(Engine::Vector3 position) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", position.x, position.z);
    return text;
}

Engine::GameObject* PlayerObject() {
    auto actors = GameplayFlow::TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    return player && player->IsExistOnScene() ? player->SceneObject() : nullptr;
}

std::string WhyNotWalking() {
    auto* object = PlayerObject();
    if (!object) return "no player character";
    auto* inputs = object->GetComponent<CharacterControl::CharacterInputs>();
    auto* movement = object->GetComponent<CharacterControl::ThirdPersonController>();
    auto actors = GameplayFlow::TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
    auto* actor = actors ? actors->GetPlayerActor() : nullptr;
    const auto* state = actor ? actor->States().Current() : nullptr;
    std::string why = "at " + At(object->GetTransform()->Position());
    if (inputs && inputs->IsInputBlocked()) {
        const auto ui = Core::App::UIManager();
        std::string screens;
        // Without a UI manager the loop runs over an empty list. The block and the list are read
        // separately, so input can be blocked while no screen is named; the text then says so.
        for (const auto& id : ui ? ui->BlockingElementIds() : std::vector<std::string>{})
            screens += (screens.empty() ? "" : " ") + id;
        why += ", input blocked by " + (screens.empty() ? std::string("no screen now") : screens);
    }
    // A missing controller counts as unavailable movement, so the log shows it too.
    why += !movement || !movement->IsInputAvailable() ? ", movement unavailable" : "";
    why += state ? ", state " + Core::Gameplay::States::ToString(state->Id()) : ", no state";
    return why;
}

// Also false without a character or its input component, so false alone does not mean that it can
// walk.
bool InputBlocked() {
    auto* object = PlayerObject();
    auto* inputs = object ? object->GetComponent<CharacterControl::CharacterInputs>() : nullptr;
    return inputs && inputs->IsInputBlocked();
}

// WalkTo zeroes the stick only on arrival, so a walk given up earlier needs this call to clear the
// last direction.
void LetGoOfTheStick() {
    auto* object = PlayerObject();
    if (auto* inputs = object ? object->GetComponent<CharacterControl::CharacterInputs>() : nullptr)
        inputs->move = {};
}

bool WalkTo(Engine::Vector3 target, float arriveDistance) {
    auto* object = PlayerObject();
    auto* inputs = object ? object->GetComponent<CharacterControl::CharacterInputs>() : nullptr;
    // A missing character looks the same as a walk under way, so the caller needs its own time
    // limit.
    if (!inputs) return false;
    const Engine::Vector3 offset = target - object->GetTransform()->Position();
    // Height is dropped, or a target above the floor could never be reached. From (0, 0, 0) to (3,
    // 5, 4) the flat offset is (3, 0, 4), 5 long, and the stick gets the direction (0.6, 0, 0.8).
    const Engine::Vector3 flat{offset.x, 0.0f, offset.z};
    if (flat.Magnitude() <= arriveDistance) {
        inputs->move = {};
        return true;
    }
    inputs->move = Location::Dev::StickTowards(flat.Normalized());
    return false;
}

Lobby::Profile::RivuruvInfoPopupView* ShownProfilePage() {
    const auto ui = Core::App::UIManager();
    using Lobby::Profile::RivuruvInfoPopupView;
    auto* page = ui ? ui->GetUiElement<RivuruvInfoPopupView>(
                          Lobby::Profile::RivuruvInfoPopupViewModel::ViewId, false, nullptr, -1)
                    : nullptr;
    // A page that exists but is hidden counts as none.
    return page && page->IsVisible() ? page : nullptr;
}

PointTap TapMapPoint(const char* player, Lobby::Map::PinnedLocationType point, const char* name,
                     double& shownSince, float settleSeconds) {
    auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    auto map = GameplayFlow::TryGameplayService<Lobby::Map::IMapService>();
    auto* panel = session ? session->NavigationPanel() : nullptr;
    // A missing service or panel counts as a hidden lobby. Resetting shownSince makes the settle
    // time start again from zero when the lobby returns.
    if (!rooms || !map || !panel || !panel->IsVisible() ||
        rooms->CurrentState.Value() != OnlineRoomsManager::State::NotInRoom) {
        shownSince = -1.0;
        return PointTap::Waiting;
    }
    const double now = Engine::Time::RealtimeSinceStartup();
    if (shownSince < 0.0) shownSince = now;
    // With settleSeconds 1, a lobby first seen at 20.0 is tapped from 21.0 on.
    if (now - shownSince < settleSeconds) return PointTap::Waiting;
    if (map->GetPinnedLocationStatus(point) != Lobby::Map::DestinationState::AVAILABLE) {
        Engine::Debug::LogError(std::string(player) + " finds the " + name + " point locked");
        return PointTap::Locked;
    }
    Engine::Debug::Log(std::string(player) + " taps the " + name + " point");
    // Tapped means that the tap was sent; the map's answer is not read. shownSince stays set, so a
    // caller that calls again after Tapped taps again.
    map->TryOpenPinnedLocation(point);
    return PointTap::Tapped;
}

}  // namespace Gameplay::Online::Dev
