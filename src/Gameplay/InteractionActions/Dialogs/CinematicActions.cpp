/*
 * Plays two kinds of cutscene, an animation already in the scene and a cinematic instantiated from
 * an asset, and reports start, midpoint frame rate and end to analytics. Both poll once a frame
 * against game time and check for cancellation after each wait. The cinematic goes through
 * CreateCinematic, playback, FinishCinematic and DestroyCinematic in that order, because the
 * closing slide moves the instance's own camera and needs it alive. Popup, gameplay camera,
 * near-camera fade and player position are changed around playback and put back on the way out.
 */
#include "Gameplay/InteractionActions/Dialogs/CinematicActions.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/LayerMask.h"
#include "Engine/Time.h"
#include "Engine/Tween.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Tasks/Waits.h"

namespace Gameplay::InteractionActions::Dialogs {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

namespace {

// The frame rate is sampled when the parameters are built, so build them at the moment of the
// event and do not reuse an earlier set.
Services::Analytics::AnalyticParameters CutsceneParameters(const std::string& id) {
    return {{AnaliticParameterId::CutsceneId, id}, {AnaliticParameterId::Fps, FrameRateSample()}};
}

Services::Analytics::AnalyticParameters FpsParameters(const std::string& window) {
    return {{AnaliticParameterId::WindowId, window}, {AnaliticParameterId::Fps, FrameRateSample()}};
}

// A layer belongs to a single object and is not inherited, so every descendant is visited. The
// transform must not be null.
void SetLayerRecursively(Engine::Transform* transform, int layer) {
    transform->GetGameObject()->SetLayer(layer);
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        SetLayerRecursively(transform->GetChild(i), layer);
}

}  // namespace

void ShowCameraAnimationAction::OnValidate(Engine::GameObject* gameObject) {
    if (gameObject) {
        // Only empty references are filled from the children, so authored ones survive; both are
        // then validated whatever their source.
        if (!m_animation) m_animation = gameObject->GetComponentInChildren<Engine::Animation>(true);
        if (!m_skipOnClickBehaviour)
            m_skipOnClickBehaviour =
                gameObject->GetComponentInChildren<::Utils::Components::SkipOnClickBehaviour>(true);
    }
    ValidateReferenceForConsole(m_animation);
    ValidateReferenceForConsole(m_skipOnClickBehaviour);
}

Tasks::Task<void> ShowCameraAnimationAction::Execute(InteractEventArgs /*data*/,
                                                     Tasks::CancellationToken token) {
    Engine::Ref<Engine::Animation> animation = m_animation;
    if (!animation) throw std::runtime_error("ShowCameraAnimationAction without an animation");
    // The name is copied so that the later events can still carry it if the animation is destroyed
    // during the wait.
    const std::string clip = animation->clip.name;
    _environment->FireEvent(AnalyticEventId::CutsceneStart, CutsceneParameters(clip));
    // The object has to be active before Play, as an animation on an inactive object does not run.
    animation->GetGameObject()->SetActive(true);
    animation->Play();
    const double start = Engine::Time::GameTime();
    const double full = animation->clip.length;
    const double half = full * 0.5;
    bool sampled = false;
    while (true) {
        const double now = Engine::Time::GameTime();
        // With a start at 10 and a clip of 4 seconds, the rate is sampled in the first frame after
        // 12 and the end comes in the first frame at or after 14. This test stands first, so a
        // clip of zero length ends at once without a sample, as does one whose single long frame
        // jumps from before 12 to past 14.
        if (!(now < start + full)) {
            // The object may have been destroyed while waiting; the end event is sent regardless.
            if (animation) animation->GetGameObject()->SetActive(false);
            _environment->FireEvent(AnalyticEventId::CutsceneEnd, CutsceneParameters(clip));
            co_return;
        }
        if (now > start + half && !sampled) {
            _environment->FireEvent(AnalyticEventId::FpsCount, FpsParameters(clip));
            sampled = true;
        }
        co_await Tasks::NextFrame();
        if (token.IsCancellationRequested()) co_return;
    }
}

bool ShowCinematicAction::ValidateContainer() const {
    return ValidateSceneObjectForConsole(m_cinematicContainer);
}

// A missing position counts as an error only when the action is set to use it.
bool ShowCinematicAction::ValidatePlayerPosition() const {
    return !m_usePlayerPosition || ValidateSceneObjectForConsole(m_playerPosition);
}

// Rounds to whole seconds before halving: 9.6 gives 10 and then 5.0. Exact halves go to the even
// number in the default rounding mode, so 2.5 gives 2 and then 1.0.
double ShowCinematicAction::HalfTime(double duration) {
    return std::nearbyint(duration) * 0.5;
}

// Clearing the reference makes a repeated call do nothing, so this can serve both as preparation
// and as cleanup.
void ShowCinematicAction::DestroyCinematic() {
    if (auto* previous = _cinematicObject.Get()) _environment->DestroyObject(previous);
    _cinematicObject = nullptr;
}

void ShowCinematicAction::CreateCinematic() {
    // Removes what an earlier run may have left, so the action holds one instance at most.
    DestroyCinematic();
    // The flag is inverted: using the container's position means instantiating relative to the
    // parent, not in world space.
    auto* instance = _environment->CreateObjectFromReference(m_assetReference, m_cinematicContainer.Get(),
                                                             !m_useContainerPosition);
    if (!instance)
        throw std::runtime_error("ShowCinematicAction cannot create the cinematic " +
                                 m_assetReference.AssetGUID());
    _cinematicObject = instance;
    // NameToLayer gives a negative number for an unknown name; the instance then keeps its own
    // layers.
    if (const int layer = Engine::LayerMask::NameToLayer(CinematicLayerName); layer >= 0)
        SetLayerRecursively(instance->GetTransform(), layer);
    _playable = instance->GetComponentInChildren<Engine::PlayableDirector>(true);
    _playableCamera = instance->GetComponentInChildren<Engine::Camera>(true);
    _playableBrain = instance->GetComponentInChildren<Engine::CameraBrain>(true);
    _skipOnClickBehaviour = instance->GetComponentInChildren<::Utils::Components::SkipOnClickBehaviour>(true);
    // The director and the camera are required, while the brain and the skip behaviour may be
    // absent. The instance is destroyed before the throw so that an unusable cinematic does not
    // stay in the scene.
    if (!_playable || !_playableCamera) {
        DestroyCinematic();
        throw std::runtime_error("ShowCinematicAction the cinematic " + m_assetReference.AssetGUID() +
                                 " lacks its director or camera");
    }
    // Comes after the checks, so a cinematic that failed to build makes no opening sound.
    _environment->PlaySound(Core::Media::SoundId::CinematicOpen);
}

Tasks::Task<void> ShowCinematicAction::Execute(InteractEventArgs data, Tasks::CancellationToken token) {
    // Keeps the action alive over the waits; the closing slide also uses its address as a tween
    // tag.
    const auto self = shared_from_this();
    _environment->ShowTutorialPopup(std::make_shared<Tutorial::UI::TutorialPopupViewModel>());
    try {
        CreateCinematic();
    } catch (...) {
        // A cinematic that cannot play must not leave the screen blocked.
        _environment->HideTutorialPopup();
        throw;
    }
    Engine::Ref<Engine::PlayableDirector> director = _playable;
    const std::string name = director->PlayableAssetName();
    _environment->FireEvent(AnalyticEventId::CutsceneStart, CutsceneParameters(name));
    _environment->DisableGameplayCamera(false);
    director->GetGameObject()->SetActive(true);
    // Rewinds before Play so that playback begins at the first frame whatever time the director
    // held.
    director->SetTime(0.0);
    director->Play();

    Engine::Ref<Engine::Transform> player(_environment->PlayerTransform());
    // The pose is saved before the player is moved. The fallback values are never applied, because
    // the restore below also requires a player.
    const Engine::Vector3 playerPosition = player ? player->Position() : Engine::Vector3{};
    const Engine::Quaternion playerRotation = player ? player->Rotation() : Engine::Quaternion::Identity();
    if (m_usePlayerPosition && player && m_playerPosition)
        _environment->PlacePlayer(player.Get(), m_playerPosition->Position(), m_playerPosition->Rotation());
    // Stays off through playback and the closing slide, and is switched on again as the last step
    // of the run.
    _environment->SetNearCamFadeEnabled(false);

    const double start = Engine::Time::GameTime();
    const double halfTime = HalfTime(director->Duration());
    bool sampled = false;
    // The director's own state decides the end, not a computed duration: one that is stopped,
    // paused or destroyed ends the loop, however early.
    while (director && director->State() == Engine::PlayableDirector::PlayState::Playing) {
        if (Engine::Time::GameTime() > start + halfTime && !sampled) {
            _environment->FireEvent(AnalyticEventId::FpsCount, FpsParameters(name));
            sampled = true;
        }
        co_await Tasks::NextFrame();
        if (token.IsCancellationRequested()) {
            _environment->HideTutorialPopup();
            co_return;
        }
    }
    // The player is back in place before FinishCinematic reads the gameplay camera's pose as the
    // target of its slide.
    if (m_usePlayerPosition && player)
        _environment->PlacePlayer(player.Get(), playerPosition, playerRotation);

    co_await FinishCinematic(data, token);

    _environment->FireEvent(AnalyticEventId::CutsceneEnd, CutsceneParameters(name));
    DestroyCinematic();
    _environment->PlaySound(Core::Media::SoundId::CinematicClose);
    _environment->HideTutorialPopup();
    _environment->SetNearCamFadeEnabled(true);
}

Tasks::Task<void> ShowCinematicAction::FinishCinematic(InteractEventArgs data,
                                                       Tasks::CancellationToken token) {
    // A running director or brain could write its own pose to the camera each frame and fight the
    // slide, so both are halted first.
    if (auto* director = _playable.Get()) director->Pause();
    if (auto* brain = _playableBrain.Get()) brain->SetEnabled(false);

    _characterCameraNoise = nullptr;
    auto* interactor = data.Interactor ? data.Interactor->SceneObject() : nullptr;
    auto* characterCamera =
        interactor ? interactor->GetComponentInChildren<Engine::VirtualCamera>(true) : nullptr;
    if (auto* noise = characterCamera ? characterCamera->GetGameObject()->GetComponent<Engine::CameraNoise>()
                                      : nullptr) {
        _characterCameraNoise = noise;
        _noiseAmplitude = noise->m_AmplitudeGain;
        _noisefrequency = noise->m_FrequencyGain;
    }

    Engine::Ref<Engine::Camera> camera = _playableCamera;
    auto* gameplay = _environment->GameplayCamera();
    // Both cameras are needed for a slide. Without one there is no movement, but the wait below
    // still takes its full time.
    if (camera && gameplay) {
        auto* moved = camera->GetTransform();
        // Start and target are captured once. If the gameplay camera moves during the slide, the
        // slide still heads for where it was at the beginning.
        const Engine::Vector3 fromPosition = moved->Position();
        const Engine::Quaternion fromRotation = moved->Rotation();
        const float fromView = camera->FieldOfView();
        const Engine::Vector3 toPosition = gameplay->GetTransform()->Position();
        const Engine::Quaternion toRotation = gameplay->GetTransform()->Rotation();
        const float toView = gameplay->FieldOfView();
        Engine::TweenOptions options;
        options.tag = this;
        // Ends a slide this action may still have running, so that two tweens do not move a camera
        // at once.
        Engine::Tweens::KillByTag(this);
        Engine::Tweens::To(
            0.0f, 1.0f, m_slideDuration,
            [camera, fromPosition, fromRotation, fromView, toPosition, toRotation, toView](float t) {
                // The tween is independent of this coroutine and may tick after the instance is
                // destroyed; the captured Ref then reads as null.
                if (!camera) return;
                camera->GetTransform()->SetPosition(Engine::Vector3::Lerp(fromPosition, toPosition, t));
                camera->GetTransform()->SetRotation(Engine::Quaternion::Slerp(fromRotation, toRotation, t));
                // A plain linear blend: from 60 to 40 degrees, t of 0.25 gives 55.
                camera->SetFieldOfView(fromView + (toView - fromView) * t);
            },
            nullptr, options);
    }

    // The wait is timed separately from the tween, by the same duration in whole milliseconds:
    // 0.75 seconds gives 750. Rounding keeps a product just under a whole number from losing a
    // millisecond.
    co_await Tasks::Delay(
        std::chrono::milliseconds(static_cast<long long>(std::nearbyint(m_slideDuration * 1000.0f))));

    if (token.IsCancellationRequested()) co_return;
    if (auto* brain = _playableBrain.Get()) brain->SetEnabled(true);
    if (auto* noise = _characterCameraNoise.Get()) {
        noise->m_AmplitudeGain = _noiseAmplitude;
        noise->m_FrequencyGain = _noisefrequency;
    }
    // Mirrors the start of playback, where the gameplay camera went off before the director's
    // object came on: here the director's object goes off first and the gameplay camera follows.
    if (auto* director = _playable.Get()) director->GetGameObject()->SetActive(false);
    _environment->EnableGameplayCamera();
}

}  // namespace Gameplay::InteractionActions::Dialogs
