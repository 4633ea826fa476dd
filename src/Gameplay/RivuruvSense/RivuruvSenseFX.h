#pragma once

#include <memory>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"

namespace Gameplay::RivuruvSense {

// An effect of the location that follows the sense: shown smoothly while it switches on, hidden when it is
// off or paused; with _deactivateAfterShow it is a one-shot flash at each switching on. Main thread.
class RivuruvSenseFX : public Engine::Component {
public:
    // Screen data.
    std::vector<Engine::Ref<Engine::GameObject>> _activeObjects;
    Engine::Ref<Core::Transition::MonoTransition> _transition;
    bool _deactivateAfterShow = false;

    // The sense followed; the play session's when unset at enable.
    std::shared_ptr<IRivuruvSenseManager> rivuruvSenseManager;

    // std::out_of_range "Unknown sense state: {0}" for a value outside the states.
    void OnChangeState(SenseState state);
    void OnChangePause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    void ShowSmooth();
    void Hide(bool smooth);
    void SetObjectsActive(bool active);

    bool _subscribed = false;
    Engine::Subscription _stateChanged;
    Engine::Subscription _pauseChanged;
};

}  // namespace Gameplay::RivuruvSense
