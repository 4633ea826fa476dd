#include "Gameplay/LocationWorld/LeaderboardStand.h"

#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardView.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"

namespace Gameplay::Location::World {

namespace {

constexpr Engine::Vector3 StandPosition{-6.0f, 0.0f, -6.0f};
constexpr Engine::Vector3 BoardOffset{1.5f, 0.0f, 0.0f};
constexpr Engine::Vector3 BoardSize{1.2f, 1.8f, 0.3f};

}  // namespace

Engine::GameObject* LeaderboardStand::Build(
    Engine::Transform* parent, std::shared_ptr<Leaderboards::ILeaderboardsManager> leaderboards) {
    using Core::Gameplay::InteractionSystem::Interactable;
    auto* stand = Engine::GameObject::Create(StandName, parent);
    stand->GetTransform()->SetPosition(StandPosition);
    // Wired up inactive, as an authored scene object is: the figure wakes with its parts set.
    stand->SetActive(false);

    auto* figure = Engine::GameObject::Create(FigureName, stand->GetTransform())
                       ->AddComponent<Lobby::Profile::Leaderboards::LeaderboardView>();
    figure->_leaderboardId = LeaderboardId;
    figure->_position = 1;
    figure->_leaderboardManager = leaderboards;
    figure->_characterCreator =
        Engine::GameObject::Create("Preview", figure->GetGameObject()->GetTransform())
            ->AddComponent<Customization::CharacterCreator>(Core::App::AssetsManager());
    figure->_userName = Engine::GameObject::Create("UserName", figure->GetGameObject()->GetTransform())
                            ->AddComponent<Engine::Text>();

    if (leaderboards) {
        auto* board = Engine::GameObject::Create(BoardName, stand->GetTransform());
        board->GetTransform()->SetLocalPosition(BoardOffset);
        auto* body = board->AddComponent<Engine::BoxCollider>();
        body->SetCenter({0.0f, BoardSize.y / 2.0f, 0.0f});
        body->SetSize(BoardSize);
        body->SetIsTrigger(true);
        auto entry = std::make_shared<Interactable::Action>();
        entry->_id = Core::Gameplay::InteractionSystem::InteractionNames::Interact;
        entry->_sequence->_actions = {
            std::make_shared<Lobby::Profile::Leaderboards::ShowLeaderboardPopupAction>(
                std::move(leaderboards))};
        auto* point = board->AddComponent<Interactable>();
        point->_interactionActions = {entry};
        point->_visual = ActorPrefabs::TemplateButton(ActorPrefabs::Buttons::Use);
    }
    stand->SetActive(true);
    return stand;
}

}  // namespace Gameplay::Location::World
