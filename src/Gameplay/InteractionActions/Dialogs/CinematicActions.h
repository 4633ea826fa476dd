#pragma once

// Staged camera moves of a location: a camera clip played in place, and a cinematic (a timeline object
// with its own camera, made from an asset on demand) that slides back to the gameplay camera when it
// ends. Both report the cutscene and a frame-rate sample halfway to analytics. A cancelled run ends at
// once without restoring the cameras (the cinematic only lifts its input blocker).

#include <memory>
#include <optional>
#include <string>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Engine/Camera.h"
#include "Engine/CameraBrain.h"
#include "Engine/CameraNoise.h"
#include "Engine/Ref.h"
#include "Engine/Timeline.h"
#include "Engine/Transform.h"
#include "Gameplay/InteractionActions/StagingActionBase.h"
#include "Utils/Components/SkipOnClickBehaviour.h"

namespace Gameplay::InteractionActions::Dialogs {

class ShowCameraAnimationAction final : public StagingActionBase {
public:
    explicit ShowCameraAnimationAction(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "ShowCameraAnimationAction") {}

    Engine::Ref<Engine::Animation> m_animation;
    // Checked by the editor only.
    Engine::Ref<::Utils::Components::SkipOnClickBehaviour> m_skipOnClickBehaviour;

    // Completes when the clip has played (or at once when cancelled).
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Made with std::make_shared: a running cinematic holds the action.
class ShowCinematicAction final : public StagingActionBase,
                                  public std::enable_shared_from_this<ShowCinematicAction> {
public:
    static constexpr const char* CinematicLayerName = "VisibleOnCinematics";

    explicit ShowCinematicAction(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "ShowCinematicAction") {}

    float m_slideDuration = 0.5f;
    Engine::Ref<Engine::Transform> m_cinematicContainer;
    bool m_useContainerPosition = false;
    Core::Data::AssetsManager::AssetReference m_assetReference;
    bool m_usePlayerPosition = false;
    Engine::Ref<Engine::Transform> m_playerPosition;

    // Completes when the cinematic has played and slid back (or at once when cancelled). Throws
    // std::runtime_error when the asset cannot be made or lacks its director or camera.
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

    // Editor checks offered to the placement.
    bool ValidateContainer() const;
    bool ValidatePlayerPosition() const;

    // The instance of the running (or last) cinematic; nullptr when none.
    Engine::GameObject* CinematicObject() const { return _cinematicObject.Get(); }
    // Half of the duration rounded to whole seconds (halves to even).
    static double HalfTime(double duration);

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}

private:
    void CreateCinematic();
    void DestroyCinematic();
    Tasks::Task<void> FinishCinematic(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                                      Tasks::CancellationToken token);

    Engine::Ref<Engine::GameObject> _cinematicObject;
    Engine::Ref<Engine::PlayableDirector> _playable;
    Engine::Ref<Engine::Camera> _playableCamera;
    Engine::Ref<Engine::CameraBrain> _playableBrain;
    Engine::Ref<::Utils::Components::SkipOnClickBehaviour> _skipOnClickBehaviour;
    Engine::Ref<Engine::CameraNoise> _characterCameraNoise;
    float _noiseAmplitude = 0.0f;
    float _noisefrequency = 0.0f;
};

}  // namespace Gameplay::InteractionActions::Dialogs
