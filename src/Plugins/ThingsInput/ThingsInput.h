#pragma once

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"

namespace Plugins::ThingsInput {

// What identifies a slot.
class IThingInfo {
public:
    virtual ~IThingInfo() = default;
    virtual int groupId() const = 0;
    virtual int index() const = 0;
    virtual bool draggable() const = 0;
};

class ThingInfo : public Engine::Component, public IThingInfo {
public:
    int _groupId = 0;
    int _index = 0;
    int groupId() const override { return _groupId; }
    int index() const override { return _index; }
    bool draggable() const override { return true; }
};

// Tracks the slot under the pointer and the slot being dragged; raises begin, cancel and finish of a drag.
class ThingsInputController : public Engine::Component {
public:
    static ThingsInputController* Instance();

    Engine::Event<IThingInfo*> SlotBeginDrag;
    Engine::Event<IThingInfo*> SlotCancelDrag;
    Engine::Event<IThingInfo*, IThingInfo*> SlotFinishDrag;

    void OnSlotBeginDrag(IThingInfo* thing);
    void OnSlotEndDrag(IThingInfo* thing);
    void OnSlotEnter(IThingInfo* thing) { _hoveredThing = thing; }
    // A finger lifted over the slot keeps it as the drop target.
    void OnSlotExit(IThingInfo* thing);

    IThingInfo* HoveredThing() const { return _hoveredThing; }
    IThingInfo* DraggingThing() const { return _draggingThing; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IThingInfo* _hoveredThing = nullptr;
    IThingInfo* _draggingThing = nullptr;
};

// A slot: the pointer events it reacts to.
class ThingInput : public Engine::Component,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IPointerClickHandler {
public:
    bool click = false;
    bool drag = false;
    bool hover = false;

    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& /*eventData*/) override {}

protected:
    void Awake() override;

private:
    IThingInfo* thingInfo = nullptr;
};

// The view of a slot's content, hidden while a ghost of it is dragged.
class ThingDragGhost : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> draggableObject;

    bool Hidden() const { return _hidden; }
    void SetHidden(bool hidden) {
        _hidden = hidden;
        if (auto* view = draggableObject.Get()) view->SetActive(!hidden);
    }
    Engine::GameObject* GetViewClone() const { return draggableObject.Get(); }

private:
    bool _hidden = false;
};

// Shows a copy of the dragged slot's view that follows the pointer on the effects canvas.
class ThingDragGhostController : public Engine::Component {
public:
    static ThingDragGhostController* Instance();

    Engine::Ref<Engine::Canvas> fxCanvas;
    Engine::Ref<Engine::RectTransform> fxCanvasContainer;

    void OnThingBeginDrag(IThingInfo* thing);
    void OnThingCancelDrag(IThingInfo* thing) { EndGhost(); }
    void OnThingFinishDrag(IThingInfo* thing, IThingInfo* target) { EndGhost(); }
    // The pointer relative to the container's centre, in its units.
    Engine::Vector2 PointerToCanvasPosition() const;

    Engine::RectTransform* DragFxView() const { return dragFxViewRectTransform.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndGhost();

    Engine::Ref<Engine::GameObject> dragFxView;
    Engine::Ref<Engine::RectTransform> dragFxViewRectTransform;
    Engine::Ref<ThingDragGhost> currentThing;
    bool hasCurrentThing = false;
    Engine::Subscription _begin, _cancel, _finish;
};

}  // namespace Plugins::ThingsInput
