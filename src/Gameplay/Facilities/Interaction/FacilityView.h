#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Engine::Addressables {
class Sprite;
}
namespace Gameplay::Location {
class LocationEvents;
}
namespace Core::Gameplay::InteractionSystem {
struct InteractEventArgs;
}

namespace Gameplay::Facilities {
class IFacilitiesManager;
class LairFacility;
}  // namespace Gameplay::Facilities

namespace Gameplay::Facilities::Interaction {

// A lair facility placed in the scene: shows the model of the facility's current level, plays the
// level-up tags on its actor and answers the interaction system (IsAvailable, Icon, OpenBuilding).
// The facility is looked up by _id when the component wakes; an id the facilities manager does not have is
// logged, shows nothing and is never available. Main thread.
class FacilityView : public Engine::Component,
                     public Core::MessageSystem::IMessageListener<GameplayFlow::LocationTransitionedMessage> {
public:
    enum class ViewMode : std::int32_t { None = 0, Local = 1, Dinamic = 2 };

    // Set in the editor.
    std::string _id;
    ViewMode _viewMode = ViewMode::None;
    // Local mode: entry i is the model of facility level i (0: not built). A level without an entry, or
    // whose entry is gone, shows no model.
    std::vector<Engine::Ref<Engine::GameObject>> _localViews;
    Engine::Ref<Engine::Transform> _container;  // not read
    // Optional: receives Reset and the level-up tag on every rise.
    Engine::Ref<Taggable::Taggable> _taggable;
    // Entry i is added when the facility rises to level i + 1.
    std::vector<Taggable::TagNames> _levelUpTag;

    // Taken from the gameplay services when the component wakes, unless given before (tests).
    std::shared_ptr<IFacilitiesManager> _facilitiesManager;
    std::shared_ptr<Location::LocationEvents> _locationEvents;

    ~FacilityView() override;

    // The facility's zone is available (false without a facility).
    bool IsAvailable() const;
    // The facility's icon from its look configuration; nullptr without one.
    Engine::Addressables::Sprite* Icon() const;
    // Opens the facility's building popup (or the blocked-building information).
    void OpenBuilding();

    // The facility found at wake; nullptr before or when the manager has none.
    LairFacility* Facility() const { return _lairFacility; }
    // The level whose model is shown; -1 when nothing is.
    std::int32_t CurrentViewLevel() const { return _currentViewLevel; }
    Engine::GameObject* ActiveModel() const { return _activeModel.Get(); }

    void OnMessage(const GameplayFlow::LocationTransitionedMessage& message) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PrepareView();
    void SetViewLevel(std::int32_t level);
    void ClearView();
    void OnLevelChanged(std::int32_t from, std::int32_t to);
    void OnTriggerCompleted(const Core::Gameplay::InteractionSystem::InteractEventArgs& args);
    void Subscribe();
    void Unsubscribe();
    [[noreturn]] void ThrowUnknownViewMode() const;

    bool _isSubscribed = false;
    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> _assetsManager;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
    LairFacility* _lairFacility = nullptr;
    Engine::Ref<Engine::GameObject> _activeModel;
    std::int32_t _currentViewLevel = -1;
    Engine::Subscription _levelChanged;
    Engine::Subscription _triggerCompleted;
};

}  // namespace Gameplay::Facilities::Interaction
