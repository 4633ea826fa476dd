/*
 * Instantiates the stand's prefab and completes it in code before it wakes. Components are added
 * to the figure, and the board gets one interaction or is destroyed, depending on whether a
 * leaderboards manager was passed. Activation comes last, so the woken components find their
 * fields set.
 */
#include "Gameplay/LocationWorld/LeaderboardStand.h"

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardView.h"

namespace Gameplay::Location::World {

Engine::GameObject* LeaderboardStand::Build(
    Engine::World::WorldFiles& files, Engine::Transform* parent,
    std::shared_ptr<Leaderboards::ILeaderboardsManager> leaderboards) {
    // The file's stand stays inactive until the figure is wired up: it wakes with its parts set.
    auto* stand = files.InstantiatePrefab(StandFile, parent);
    auto* figureObject = stand->GetTransform()->Find(FigureName);
    auto* figure =
        figureObject->GetGameObject()->AddComponent<Lobby::Profile::Leaderboards::LeaderboardView>();
    figure->_leaderboardId = LeaderboardId;
    figure->_position = 1;
    // Copied, not moved: the same pointer is tested below and then moved into the popup action. It
    // may be null here.
    figure->_leaderboardManager = leaderboards;
    figure->_characterCreator =
        figureObject->Find("Preview")->GetGameObject()->AddComponent<Customization::CharacterCreator>(
            Core::App::AssetsManager());
    figure->_userName = figureObject->Find("UserName")->GetGameObject()->AddComponent<Engine::Text>();
    // Using the board opens the leaderboards' page; without leaderboards it has nothing to open.
    auto* board = stand->GetTransform()->Find(BoardName)->GetGameObject();
    if (leaderboards) {
        auto entry = std::make_shared<Core::Gameplay::InteractionSystem::Interactable::Action>();
        entry->_id = Core::Gameplay::InteractionSystem::InteractionNames::Interact;
        entry->_sequence->_actions = {
            std::make_shared<Lobby::Profile::Leaderboards::ShowLeaderboardPopupAction>(
                std::move(leaderboards))};
        // Replaces whatever list the component held, so Interact is the board's single action; the
        // prefab's board has to carry an Interactable already, since none is added here.
        board->GetComponent<Core::Gameplay::InteractionSystem::Interactable>()->_interactionActions = {entry};
    } else {
        // Destroyed at once, while the stand is still inactive, so the board is gone before
        // SetActive wakes the rest.
        Engine::Object::DestroyImmediate(board);
    }
    stand->SetActive(true);
    return stand;
}

}  // namespace Gameplay::Location::World
