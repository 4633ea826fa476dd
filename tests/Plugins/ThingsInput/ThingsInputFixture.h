#pragma once
// What the things-input fixtures share: the effects canvas's ghost container and the controller's drag
// events recorded as lines ("begin 0", "cancel 0", "finish 0 1").

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Plugins/ThingsInput/ThingsInput.h"

namespace UITests {

// A container of `width` x `height` under `fx`, where the ghosts of dragged slots are placed.
inline Engine::RectTransform* AddGhostContainer(Engine::GameObject* fx, float width, float height) {
    auto* container = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>("container", fx->GetTransform())->GetTransform());
    container->SetSizeDelta({width, height});
    return container;
}

// Each slot in a line as `name` gives it.
inline void RecordDragEvents(Plugins::ThingsInput::ThingsInputController* controller,
                             std::vector<std::string>& events,
                             std::string (*name)(Plugins::ThingsInput::IThingInfo*)) {
    using Plugins::ThingsInput::IThingInfo;
    controller->SlotBeginDrag
        .Subscribe([&events, name](IThingInfo* t) { events.push_back("begin " + name(t)); })
        .Release();
    controller->SlotCancelDrag
        .Subscribe([&events, name](IThingInfo* t) { events.push_back("cancel " + name(t)); })
        .Release();
    controller->SlotFinishDrag
        .Subscribe([&events, name](IThingInfo* t, IThingInfo* to) {
            events.push_back("finish " + name(t) + " " + name(to));
        })
        .Release();
}

}  // namespace UITests
