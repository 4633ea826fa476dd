/*
 * Ties the kind names used in authored data to the action classes they create. Each registration
 * gives the registry a name, the interface the object is served as, a factory that carries the
 * staging environment, and the members that data may fill in. Members that are not bound here keep
 * the initial values from their class. The names are plain strings matched at run time, so
 * renaming a class or member in code does not rename it in the data, and the compiler does not
 * notice a mismatch.
 */
#include "Gameplay/InteractionActions/InteractionActionKinds.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/World/KindFields.h"
#include "Gameplay/InteractionActions/Analitics/AnaliticsActions.h"
#include "Gameplay/InteractionActions/CameraZoomActions.h"
#include "Gameplay/InteractionActions/Dialogs/CinematicActions.h"
#include "Gameplay/InteractionActions/Dialogs/TutorialStepActions.h"
#include "Gameplay/InteractionActions/General/GeneralActions.h"
#include "Services/Analytics/AnalyticIds.h"

namespace Gameplay::InteractionActions {

namespace {

// The analytics events by their names.
std::vector<std::pair<std::string, Services::Analytics::AnalyticEventId>> EventNames() {
// The event list macro calls this once per event. The data name is the enumerator's own
// identifier, made into a string by #member; the value and name arguments are ignored. An event
// with the member Foo would give the pair "Foo" and AnalyticEventId::Foo, so renaming an
// enumerator also changes the word that authored data must use.
#define RV_ANALYTIC_EVENT_NAME(member, value, name) {#member, Services::Analytics::AnalyticEventId::member},
    // Every expansion ends in a comma, which a braced list accepts after its last element.
    return {RV_ANALYTIC_EVENTS(RV_ANALYTIC_EVENT_NAME)};
#undef RV_ANALYTIC_EVENT_NAME
}

}  // namespace

// The environment is shared by the factories registered below. It must not be null for the actions
// built on StagingActionBase, whose constructor throws std::invalid_argument without one; that
// happens when an action is made.
void RegisterInteractionActionKinds(Engine::World::KindRegistry& registry,
                                    const std::shared_ptr<IStagingEnvironment>& staging) {
    // The event is authored by name and looked up in the list from EventNames, so the numeric
    // value of an event can change without touching the data.
    registry
        .Object<Gameplay::InteractionActions::Analitics::AnaliticsActorAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "AnaliticsActorAction",
            Engine::World::WithService<Gameplay::InteractionActions::Analitics::AnaliticsActorAction>(
                staging))
        .Enum("_eventId", &Gameplay::InteractionActions::Analitics::AnaliticsActorAction::_eventId,
              EventNames())
        .Field("_actor", &Gameplay::InteractionActions::Analitics::AnaliticsActorAction::_actor);
    registry.Object<Gameplay::InteractionActions::Analitics::AnaliticsFramerateAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "AnaliticsFramerateAction",
        Engine::World::WithService<Gameplay::InteractionActions::Analitics::AnaliticsFramerateAction>(
            staging));
    // The bound member belongs to CameraZoomActionBase, so this kind and the show kind below read
    // the same key into the same inherited field.
    registry
        .Object<Gameplay::InteractionActions::HideCameraZoomAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "HideCameraZoomAction",
            Engine::World::WithService<Gameplay::InteractionActions::HideCameraZoomAction>(staging))
        .Field("m_virtualCamera", &CameraZoomActionBase::m_virtualCamera);
    registry
        .Object<Gameplay::InteractionActions::ShowCameraZoomAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowCameraZoomAction",
            Engine::World::WithService<Gameplay::InteractionActions::ShowCameraZoomAction>(staging))
        .Field("m_virtualCamera", &CameraZoomActionBase::m_virtualCamera);
    registry.Object<Gameplay::InteractionActions::ShowRivuruvSenseCameraZoomAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowRivuruvSenseCameraZoomAction",
        Engine::World::WithService<Gameplay::InteractionActions::ShowRivuruvSenseCameraZoomAction>(staging));
    registry.Object<Gameplay::InteractionActions::Dialogs::ShowCameraAnimationAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ShowCameraAnimationAction",
        Engine::World::WithService<Gameplay::InteractionActions::Dialogs::ShowCameraAnimationAction>(
            staging));
    // Three members come from data; the others keep their defaults, such as a slide of 0.5 seconds
    // and no use of the player position. The action derives from enable_shared_from_this, so the
    // factory has to create it under a shared_ptr, or a running cinematic could not hold its
    // action.
    registry
        .Object<Gameplay::InteractionActions::Dialogs::ShowCinematicAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowCinematicAction",
            Engine::World::WithService<Gameplay::InteractionActions::Dialogs::ShowCinematicAction>(staging))
        .Field("m_cinematicContainer", &Dialogs::ShowCinematicAction::m_cinematicContainer)
        .Field("m_useContainerPosition", &Dialogs::ShowCinematicAction::m_useContainerPosition)
        // The cinematic's asset by its key.
        .Setter("m_assetReference", [](Dialogs::ShowCinematicAction& action, const Engine::JsonNode& value,
                                       Engine::World::LoadContext&) {
            // Data holds a plain string while the member is an AssetReference, so a setter
            // converts it where a direct field binding would need the types to agree.
            action.m_assetReference = Core::Data::AssetsManager::AssetReference(value.As<std::string>());
        });
    registry.Object<Gameplay::InteractionActions::Dialogs::PlayVideoAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "PlayVideoAction",
        Engine::World::WithService<Gameplay::InteractionActions::Dialogs::PlayVideoAction>(staging));
    // The id is inherited from TutorialAction and decides how often the help appears: with an id
    // the step is skipped once its variable is set, and without one it is shown on every run.
    registry
        .Object<Gameplay::InteractionActions::Dialogs::ShowControlsHelperAction,
                Core::Gameplay::InteractionSystem::IInteractionAction>(
            "ShowControlsHelperAction",
            Engine::World::WithService<Gameplay::InteractionActions::Dialogs::ShowControlsHelperAction>(
                staging))
        .Field("m_tutorialId", &Dialogs::TutorialAction::m_tutorialId);
    registry.Object<Gameplay::InteractionActions::General::ActivateForTimeAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "ActivateForTimeAction",
        Engine::World::WithService<Gameplay::InteractionActions::General::ActivateForTimeAction>(staging));
    // The panel set is not read from data, so this kind hides DefaultGameControls, and the
    // enabling kind below shows the same set again. Changing one default without the other would
    // leave panels hidden after a matching pair has run.
    registry.Object<Gameplay::InteractionActions::General::DisableGameControlsAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "DisableGameControlsAction",
        Engine::World::WithService<Gameplay::InteractionActions::General::DisableGameControlsAction>(
            staging));
    registry.Object<Gameplay::InteractionActions::General::EnableGameControlsAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "EnableGameControlsAction",
        Engine::World::WithService<Gameplay::InteractionActions::General::EnableGameControlsAction>(staging));
    registry.Object<Gameplay::InteractionActions::General::TimeDelayAction,
                    Core::Gameplay::InteractionSystem::IInteractionAction>(
        "TimeDelayAction",
        Engine::World::WithService<Gameplay::InteractionActions::General::TimeDelayAction>(staging));
}

}  // namespace Gameplay::InteractionActions
