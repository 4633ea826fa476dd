/*
 * Keeps one scene model in step with the level of a lair facility. Awake resolves the services and
 * the facility and hides the local models; OnEnable then subscribes, so it relies on what Awake
 * found. A level change, a location transition message and a completed interaction with a
 * destroyable all end in SetViewLevel, which hides the old model and shows the one for the level
 * if the zone is available. Enabling shows nothing by itself. Disabling or destroying drops the
 * subscriptions and hides the model.
 */
#include "Gameplay/Facilities/Interaction/FacilityView.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/TypeName.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Gameplay::Facilities::Interaction {

namespace {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionType;

std::string Describe(const FacilityView& view) {
    return view.Name() + " (" + Engine::FullTypeName(typeid(view)) + ")";
}

std::string ToString(FacilityView::ViewMode mode) {
    switch (mode) {
        case FacilityView::ViewMode::None:
            return "None";
        case FacilityView::ViewMode::Local:
            return "Local";
        case FacilityView::ViewMode::Dinamic:
            return "Dinamic";
    }
    // A value outside the enum, which its int32 base allows, is printed as a number so the
    // exception text still identifies it.
    return std::to_string(static_cast<std::int32_t>(mode));
}

}  // namespace

FacilityView::~FacilityView() = default;

void FacilityView::Awake() {
    _assetsManager = Core::App::AssetsManager();
    if (!_facilitiesManager) _facilitiesManager = GameplayFlow::TryGameplayService<IFacilitiesManager>();
    if (!_locationEvents) {
        if (auto location = GameplayFlow::TryGameplayService<Location::ILocationManager>())
            // Shares the manager's lifetime: the events stay valid as long as this view holds them.
            _locationEvents =
                std::shared_ptr<Location::LocationEvents>(location, &location->LocationEvents());
    }
    // This is a raw pointer into the manager's model. Holding the manager by shared_ptr does not
    // extend it: the facility is valid only until the manager is disposed.
    _lairFacility = _facilitiesManager ? _facilitiesManager->GetFacility(_id) : nullptr;
    if (!_lairFacility)
        Engine::Debug::LogError(Engine::Format(
            _facilitiesManager ? "{0} LairFacility {1} not found" : "{0} no facilities manager for {1}",
            Describe(*this), _id));
    PrepareView();
}

void FacilityView::OnEnable() {
    Subscribe();
}

void FacilityView::OnDisable() {
    Unsubscribe();
    ClearView();
}

// After OnDisable this has nothing left to do: Unsubscribe stops on its flag and ClearView finds
// no active model.
void FacilityView::OnDestroy() {
    Unsubscribe();
    ClearView();
}

void FacilityView::Subscribe() {
    // Keeps a second call from registering the callbacks twice, so one Unsubscribe undoes one
    // Subscribe.
    if (_isSubscribed) return;
    _isSubscribed = true;
    // The callback captures this, so it has to be removed before the view goes away.
    if (_lairFacility)
        _levelChanged = _lairFacility->OnLevelChanged.Subscribe(
            [this](std::int32_t from, std::int32_t to) { OnLevelChanged(from, to); });
    _messageBus = Core::App::MessageBus();
    if (_messageBus) _messageBus->Subscribe(this);
    if (_locationEvents)
        _triggerCompleted = _locationEvents->OnTriggerCompleted.Subscribe(
            [this](const InteractEventArgs& args) { OnTriggerCompleted(args); });
}

void FacilityView::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _levelChanged.Unsubscribe();
    // Uses the bus stored by Subscribe, so the listener leaves the same bus it joined.
    if (_messageBus) _messageBus->Unsubscribe(this);
    _messageBus.reset();
    _triggerCompleted.Unsubscribe();
}

bool FacilityView::IsAvailable() const {
    return _lairFacility && _lairFacility->IsAvailable();
}

Engine::Addressables::Sprite* FacilityView::Icon() const {
    const auto* visual = _lairFacility ? _lairFacility->VisualConfig() : nullptr;
    return visual ? visual->Icon().get() : nullptr;
}

void FacilityView::OpenBuilding() {
    // The result can be dropped because the manager itself shows the blocked-building information
    // when it returns false.
    if (_facilitiesManager && _lairFacility) (void)_facilitiesManager->OpenBuildingFacility(*_lairFacility);
}

void FacilityView::OnMessage(const GameplayFlow::LocationTransitionedMessage& /*message*/) {
    // Level events come only with a change, so a level reached before the view subscribed gets its
    // model here.
    if (_lairFacility) SetViewLevel(_lairFacility->Level());
}

void FacilityView::OnTriggerCompleted(const InteractEventArgs& args) {
    // A destroyed blocker may have opened the zone.
    if (_lairFacility && args.Interactable && args.Interactable->Type() == InteractionType::Destroyable)
        SetViewLevel(_lairFacility->Level());
}

void FacilityView::OnLevelChanged(std::int32_t from, std::int32_t to) {
    SetViewLevel(to);
    Taggable::Taggable* taggable = _taggable.Get();
    if (!taggable || from >= to) return;
    taggable->AddTag(Taggable::TagNames::Reset);
    // Only the tag of the level reached is added: a jump from 1 to 3 adds entry 2 and skips entry
    // 1. With two entries, a rise to 3 passes the size check for neither and adds just Reset.
    if (to >= 1 && _levelUpTag.size() >= static_cast<std::size_t>(to)) taggable->AddTag(_levelUpTag[to - 1]);
}

// Starts with the local models hidden, whatever the scene left active, because ClearView later
// hides only the one held in _activeModel.
void FacilityView::PrepareView() {
    switch (_viewMode) {
        case ViewMode::None:
            return;
        case ViewMode::Local:
            for (const auto& view : _localViews)
                if (auto* object = view.Get()) object->SetActive(false);
            return;
        default:
            ThrowUnknownViewMode();
    }
}

void FacilityView::SetViewLevel(std::int32_t level) {
    // Clearing resets the shown level to -1 when a model was active, so asking for the same level
    // again hides and reactivates its model. It also runs before the availability check, so a zone
    // that is no longer available loses its model.
    ClearView();
    // An unavailable zone (or an unknown facility) shows no model.
    if (level == _currentViewLevel || !IsAvailable()) return;
    switch (_viewMode) {
        case ViewMode::None:
            break;
        case ViewMode::Local: {
            // The sign is tested before the cast, since a negative level would turn into a huge
            // index. With three entries, level 2 picks the last and level 3 gives nullptr.
            Engine::GameObject* model = level >= 0 && static_cast<std::size_t>(level) < _localViews.size()
                                            ? _localViews[static_cast<std::size_t>(level)].Get()
                                            : nullptr;
            // A level without a model shows nothing, and counts as nothing shown.
            if (!model) {
                Engine::Debug::LogWarning(
                    Engine::Format("{0} has no local view for level {1}", Describe(*this), level));
                return;
            }
            _activeModel = model;
            model->SetActive(true);
            break;
        }
        default:
            ThrowUnknownViewMode();
    }
    _currentViewLevel = level;
}

void FacilityView::ClearView() {
    Engine::GameObject* model = _activeModel.Get();
    if (_currentViewLevel == -1 || !model) return;
    switch (_viewMode) {
        case ViewMode::None:
            break;
        case ViewMode::Local:
            model->SetActive(false);
            break;
        default:
            ThrowUnknownViewMode();
    }
    // Model and level are reset together, so the next SetViewLevel does not take the hidden level
    // for one still shown.
    _activeModel.Reset();
    _currentViewLevel = -1;
}

void FacilityView::ThrowUnknownViewMode() const {
    throw std::out_of_range(Engine::Format("{0} Unknown ViewMode {1}", Describe(*this), ToString(_viewMode)));
}

}  // namespace Gameplay::Facilities::Interaction
