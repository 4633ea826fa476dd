#pragma once

// Camera cuts to a fixed virtual camera of the scene for a moment of staging: the zoom in (the player
// fades out as the camera comes close), the zoom out (he fades in, his own camera comes back), and the
// vampire-sense zoom that holds the cut until the player taps the sense button. Each action completes
// however its run ends (no player, a failed fade, a cancelled wait); what it changed until then stays.
// Made with std::make_shared: a running zoom holds the action.

#include <memory>

#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/InteractionActions/StagingActionBase.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::InteractionActions {

class CameraZoomActionBase : public StagingActionBase,
                             public std::enable_shared_from_this<CameraZoomActionBase> {
public:
    explicit CameraZoomActionBase(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "CameraZoomAction") {}

    // Authored (not read by the zoom out).
    Engine::Ref<Engine::VirtualCamera> m_virtualCamera;

    // Completes once the zoom's run has ended, whichever way.
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) final;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
    virtual Tasks::Task<void> Run(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                                  Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> done) = 0;

    // The dialog camera on and the player faded out / the player faded in and the camera off.
    Tasks::Task<void> ZoomIn(Engine::Transform* player);
    Tasks::Task<void> ZoomOut(Engine::Transform* player);

private:
    Tasks::Task<void> Guarded(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> done);
};

class ShowCameraZoomAction final : public CameraZoomActionBase {
public:
    using CameraZoomActionBase::CameraZoomActionBase;

protected:
    Tasks::Task<void> Run(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                          Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> done) override;
};

class HideCameraZoomAction final : public CameraZoomActionBase {
public:
    using CameraZoomActionBase::CameraZoomActionBase;

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}
    Tasks::Task<void> Run(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                          Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> done) override;
};

class ShowRivuruvSenseCameraZoomAction final : public CameraZoomActionBase {
public:
    using CameraZoomActionBase::CameraZoomActionBase;

protected:
    Tasks::Task<void> Run(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                          Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> done) override;
};

}  // namespace Gameplay::InteractionActions
