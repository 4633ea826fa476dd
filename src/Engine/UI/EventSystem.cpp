/*
 * Turns the frame's mouse or touch state into UI events. Update picks the input source;
 * ProcessMouse or ProcessTouches fills the pointer's entry in _pointers, hit-tests with RaycastAll
 * and passes both to ProcessPointer, which runs hover, press, release and drag in that order.
 * Events reach components through Execute, directly or by walking up the parents. Handlers are
 * foreign code that may destroy objects or disable the system in mid-delivery, so targets are held
 * as Ref and IsActiveAndEnabled is asked again between steps; disabling runs CancelAll, which
 * resets the entries while they may still be in use.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <type_traits>

#include "Engine/Debug.h"
#include "Engine/Input.h"
#include "Engine/Object.h"
#include "Engine/ObjectLifecycle.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Enabled systems in the order they were enabled. The last one is current, so disabling it hands
// the role back to the one enabled before it.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Snapshot of the object's active and enabled handlers of one kind. Refs are returned because a
// handler that runs early may destroy a later one. Handler interfaces do not derive from
// Component, hence the cross cast.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(GameObject* go) {
    std::vector<Ref<Component>> found;
    if (go == nullptr) return found;
    for (auto* handler : go->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled()) found.emplace_back(component);
    }
    return found;
}

// Asks whether Execute would find a taker, without calling anything. It has to agree with Execute,
// where an enabled trigger also counts whatever its entries are.
template <class Handler>
bool Handles(GameObject* go) {
    if (go == nullptr) return false;
    for (auto* trigger : go->GetComponents<EventTrigger>())
        if (trigger->IsActiveAndEnabled()) return true;
    return !HandlersOn<Handler>(go).empty();
}

// Calls every handler of the object, then its event triggers; a handler that throws is logged and the
// others still run. Whether any took the event.
template <class Handler, class Call>
bool Execute(GameObject* go, EventTriggerType type, const PointerEventData& data, Call call) {
    if (go == nullptr) return false;
    bool handled = false;
    // The handlers below may destroy the object; this Ref reveals that before go is used again for
    // the triggers.
    const Ref<GameObject> target(go);
    for (const auto& ref : HandlersOn<Handler>(go)) {
        auto* component = ref.Get();
        // Checked again although HandlersOn filtered already, since an earlier handler in this
        // loop may have destroyed or disabled this one.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        handled = true;
        try {
            call(*dynamic_cast<Handler*>(component), data);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    if (!target) return handled;
    std::vector<Ref<EventTrigger>> triggers;
    for (auto* trigger : go->GetComponents<EventTrigger>()) triggers.emplace_back(trigger);
    for (const auto& ref : triggers) {
        auto* trigger = ref.Get();
        if (trigger == nullptr || !trigger->IsActiveAndEnabled()) continue;
        // Set before the dispatch, so a trigger takes the event even if it throws, and
        // ExecuteHierarchy does not go on to the parent.
        handled = true;
        PointerEventData copy = data;  // trigger listeners take a mutable event
        try {
            trigger->Dispatch(type, copy);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    return handled;
}

GameObject* ParentOf(GameObject* go) {
    auto* parent = go->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

// The object and its parents up to the root.
std::vector<Ref<GameObject>> ChainUp(GameObject* go) {
    // The route is fixed before any delivery, so a handler that moves an object to another parent
    // does not change who is asked next.
    std::vector<Ref<GameObject>> chain;
    for (; go != nullptr; go = ParentOf(go)) chain.emplace_back(go);
    return chain;
}

// Nearest object from go upwards that would take the event, found without delivering it. Press and
// Release use it to decide on click and drag targets in advance.
template <class Handler>
GameObject* EventHandler(GameObject* go) {
    for (; go != nullptr; go = ParentOf(go))
        if (Handles<Handler>(go)) return go;
    return nullptr;
}

// Delivers to the nearest object up from go that takes the event; that object, or nullptr.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* go, EventTriggerType type, const PointerEventData& data, Call call) {
    for (const auto& ref : ChainUp(go))
        if (auto* target = ref.Get(); target && Execute<Handler>(target, type, data, call)) return target;
    return nullptr;
}

// Wraps a handler method's name in a generic lambda, which Execute calls with the concrete handler
// interface.
#define RV_CALL(Method) [](auto& handler, const PointerEventData& d) { handler.Method(d); }

// True means the graphic is left out of the hit test: one enabled group on its object or above
// that lets raycasts through is enough, even if a nearer group blocks them.
bool BlockedByGroup(const Graphic& graphic) {
    for (auto* group : graphic.GetGameObject()->GetComponentsInParent<CanvasGroup>())
        if (group->Enabled() && !group->BlocksRaycasts()) return true;
    return false;
}

// The first refusal decides. Disabled filter components have no say.
bool RefusedByFilter(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
    for (auto* filter : graphic.GetGameObject()->GetComponentsInParent<ICanvasRaycastFilter>()) {
        const auto* component = dynamic_cast<const Component*>(filter);
        if (component != nullptr && !component->IsActiveAndEnabled()) continue;
        if (!filter->IsRaycastLocationValid(screenPoint, camera)) return true;
    }
    return false;
}

// An overlay canvas gets nullptr even when a camera has been assigned to it, so its points are
// tested without a camera.
const Camera* EventCamera(const Canvas& canvas) {
    return canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.WorldCamera();
}

}  // namespace

EventSystem* EventSystem::Current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = EnabledSystems();
    // Leaves the list before CancelAll, so handlers called from there already see another system,
    // or none, as current.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    CancelAll();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (_selected.Get() == selected) return;
    // The tag pointer is null and never dereferenced; it only carries the handler type into the
    // generic lambda.
    const auto notify = [](GameObject* go, auto call, auto* tag) {
        using Handler = std::remove_pointer_t<decltype(tag)>;
        for (const auto& ref : HandlersOn<Handler>(go)) {
            auto* component = ref.Get();
            if (component == nullptr || !component->IsActiveAndEnabled()) continue;
            try {
                call(*dynamic_cast<Handler*>(component));
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    };
    if (GameObject* old = _selected.Get())
        notify(
            old, [](IDeselectHandler& h) { h.OnDeselect(); }, static_cast<IDeselectHandler*>(nullptr));
    // Set between the two rounds: deselect handlers still read the old selection, select handlers
    // already read the new one.
    _selected = selected;
    if (selected != nullptr)
        notify(
            selected, [](ISelectHandler& h) { h.OnSelect(); }, static_cast<ISelectHandler*>(nullptr));
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    struct Hit {
        bool overlay;
        std::size_t canvasOrder;
        std::size_t drawOrder;
        RaycastResult result;
    };
    std::vector<Hit> hits;
    std::size_t canvasOrder = 0;
    for (auto* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        GameObject* parent = ParentOf(canvas->GetGameObject());
        if (parent != nullptr && parent->GetComponentInParent<Canvas>(true) != nullptr)
            continue;  // drawn by its root
        ++canvasOrder;
        const Camera* camera = EventCamera(*canvas);
        std::size_t drawOrder = 0;
        for (auto* graphic : canvas->GetGameObject()->GetComponentsInChildren<Graphic>()) {
            // Counted before the filters, so numbers may have gaps; only their relative order
            // matters for the sort.
            ++drawOrder;
            if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
            const auto* rect = graphic->GetRectTransform();
            if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera)) continue;
            if (BlockedByGroup(*graphic)) continue;
            if (RefusedByFilter(*graphic, screenPoint, camera)) continue;
            hits.push_back({canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay,
                            canvasOrder,
                            drawOrder,
                            {graphic->GetGameObject(), camera}});
        }
    }
    // Descending order puts the topmost hit first. A graphic on an overlay canvas with (true, 1,
    // 3) comes before one on a camera canvas with (false, 2, 9), because overlay is compared
    // first; within one canvas the higher drawOrder wins.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.overlay, a.canvasOrder, a.drawOrder) >
               std::tie(b.overlay, b.canvasOrder, b.drawOrder);
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (auto& hit : hits) results.push_back(std::move(hit.result));
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.pointerEnter;
}

void EventSystem::Update() {
    // With several systems enabled, only the current one reads input, so an event is not delivered
    // twice.
    if (Current() != this) return;
    // Touches stand for the pointer while there are any, as the mouse a touch device reports echoes them.
    if (!Input::Touches().empty())
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::ProcessMouse() {
    // The hit test runs only for a pointer that moved, pressed or released: under a resting pointer no
    // event is due (enter and exit follow the pointer, a drag its moves).
    if (!Input::MousePresent()) return;
    const Vector2 position = Input::MousePosition();
    // Without a previous position the delta is zero, so the first reading does not count as a jump
    // from the origin. It is still processed, as due starts out true then.
    const Vector2 delta = _hasLastMouse ? position - _lastMouse : Vector2{};
    bool due = !_hasLastMouse || delta.x != 0.0f || delta.y != 0.0f;
    for (int button = 0; button < Input::MouseButtonCount && !due; ++button)
        due = Input::GetMouseButtonDown(button) || Input::GetMouseButtonUp(button);
    if (!due) return;
    _lastMouse = position;
    _hasLastMouse = true;
    // One hit test serves all buttons, since they share the position.
    const auto hits = RaycastAll(position);
    const RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
    for (int button = 0; button < Input::MouseButtonCount && IsActiveAndEnabled(); ++button) {
        // Buttons 0, 1 and 2 get the ids -1, -2 and -3, each with its own press and drag state.
        // Only button 0 tracks hover, so one mouse move does not send enter and exit once per
        // button.
        auto& data = _pointers[-1 - button];
        data.pointerId = -1 - button;
        data.button = static_cast<PointerEventData::InputButton>(button);
        data.position = position;
        data.delta = delta;
        data.pointerCurrentRaycast = hit.gameObject;
        ProcessPointer(data, hit, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button),
                       button == 0);
    }
}

void EventSystem::ProcessTouches() {
    for (const auto& touch : Input::Touches()) {
        if (!IsActiveAndEnabled()) return;
        // Must be asked before the lookup on the next line, which creates the entry. A new finger
        // has no earlier position, so its delta is zero.
        const bool known = _pointers.contains(touch.fingerId);
        auto& data = _pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.button = PointerEventData::InputButton::Left;
        data.delta = known ? touch.position - data.position : Vector2{};
        data.position = touch.position;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A finger that rests where it was has no event due.
        if (known && !released && touch.phase != TouchPhase::Began && data.delta.x == 0.0f &&
            data.delta.y == 0.0f)
            continue;
        const auto hits = RaycastAll(touch.position);
        const RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
        data.pointerCurrentRaycast = hit.gameObject;
        ProcessPointer(data, hit, touch.phase == TouchPhase::Began, released, true);
        if (released) {
            ExitAndEnter(data, nullptr);  // a lifted finger is over nothing
            // Erased by id, so the next touch with this finger id starts from a fresh entry.
            _pointers.erase(touch.fingerId);
        }
    }
}

void EventSystem::ProcessPointer(PointerEventData& data, const RaycastResult& hit, bool pressed,
                                 bool released, bool tracksHover) {
    // Enter first, so that a release over a new element drops on an element told of the pointer.
    // A handler may switch the event system off (CancelAll); nothing more is delivered then.
    if (tracksHover) ExitAndEnter(data, hit.gameObject.Get());
    if (pressed && IsActiveAndEnabled()) Press(data, hit);
    if (released && IsActiveAndEnabled()) Release(data, hit.gameObject.Get());
    // Does nothing in a frame with a press, which zeroes the delta, or with a release, which
    // clears the drag object.
    if (IsActiveAndEnabled()) Drag(data);
}

void EventSystem::Press(PointerEventData& data, const RaycastResult& hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.pressPosition = data.position;
    data.pressEventCamera = hit.eventCamera;
    GameObject* over = hit.gameObject.Get();
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, EventTriggerType::PointerDown, data,
                                                                RV_CALL(OnPointerDown));
    // If a pointer down handler switched the system off, CancelAll has reset this entry; storing
    // the press now would leave it holding a press that was already let go.
    if (!IsActiveAndEnabled()) return;
    if (pressed == nullptr) pressed = EventHandler<IPointerClickHandler>(over);
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // May differ from the pressed object: with a button inside a draggable list, the button takes
    // the press and the list becomes the drag object.
    data.pointerDrag = EventHandler<IDragHandler>(over);
}

void EventSystem::Release(PointerEventData& data, GameObject* over) {
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, EventTriggerType::PointerUp, data, RV_CALL(OnPointerUp));
    // Read again, because the pointer up handler may have destroyed the object or caused CancelAll
    // to clear the entry; either way no click follows.
    pressed = data.pointerPress.Get();
    // Compares handlers, not the elements hit: pressing a button's label and releasing on its icon
    // still clicks, as both resolve to the button. If a child without a click handler took the
    // pointer down, the objects differ and no click is sent.
    if (pressed != nullptr && data.eligibleForClick && pressed == EventHandler<IPointerClickHandler>(over))
        Execute<IPointerClickHandler>(pressed, EventTriggerType::PointerClick, data, RV_CALL(OnPointerClick));
    const bool dragging = data.dragging && data.pointerDrag;
    if (dragging) ExecuteHierarchy<IDropHandler>(over, EventTriggerType::Drop, data, RV_CALL(OnDrop));
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // Runs after the drop, so the drag object learns of the end once the drop target has acted.
    // pointerDrag is cleared only afterwards, so the handler can still read it.
    if (dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), EventTriggerType::EndDrag, data, RV_CALL(OnEndDrag));
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pointerDrag || data.delta.SqrMagnitude() <= 0.0f) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
        // and waits, while (6, 8) gives 100 and starts the drag.
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), EventTriggerType::BeginDrag, data,
                                   RV_CALL(OnBeginDrag));
        data.dragging = true;
    }
    // Once the drag belongs to another object, the pressed one gets its pointer up now. Clearing
    // pointerPress keeps this from repeating on later moves and keeps Release from sending a
    // second one.
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), EventTriggerType::PointerUp, data,
                                   RV_CALL(OnPointerUp));
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), EventTriggerType::Drag, data, RV_CALL(OnDrag));
}

// Moves the hover from the old element to target, notifying only the objects that differ. From A
// to B, both under Panel, the common parent is Panel: A gets exit, B gets enter, Panel hears
// nothing. With a null target no common parent exists and the exits run up to the root.
void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    const auto oldChain = ChainUp(old);
    const auto newChain = ChainUp(target);
    GameObject* common = nullptr;
    for (const auto& ref : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), ref) != oldChain.end()) {
            common = ref.Get();
            break;
        }
    for (const auto& ref : oldChain) {
        if (ref.Get() == common) break;
        Execute<IPointerExitHandler>(ref.Get(), EventTriggerType::PointerExit, data, RV_CALL(OnPointerExit));
    }
    // Changed between the rounds, so exit handlers still find the old element in the event data
    // and enter handlers the new one.
    data.pointerEnter = target;
    for (const auto& ref : newChain) {
        if (ref.Get() == common) break;
        Execute<IPointerEnterHandler>(ref.Get(), EventTriggerType::PointerEnter, data,
                                      RV_CALL(OnPointerEnter));
    }
}

void EventSystem::CancelAll() {
    const auto* world = Detail::CurrentWorld();
    // During teardown the state is dropped without calling any handler.
    if (world == nullptr || world->tearingDown) {
        _pointers.clear();
        return;
    }
    // Makes the next mouse reading due even if the mouse has not moved, so hover is found again
    // after the system is enabled.
    _hasLastMouse = false;
    // The entries stay (reset): a pointer being processed when a handler switched the system off holds
    // a reference to its entry.
    for (auto& [id, entry] : _pointers) {
        // Handlers are served from this copy, with the entry already reset, so code further up the
        // call stack that still uses the entry finds no press or drag to finish twice. No click or
        // drop is sent.
        const PointerEventData data = entry;
        entry = PointerEventData{};
        entry.pointerId = id;
        entry.button = data.button;
        // Leave before ending the drag, so that what was under the pointer does not take it as a drop.
        Execute<IPointerUpHandler>(data.pointerPress.Get(), EventTriggerType::PointerUp, data,
                                   RV_CALL(OnPointerUp));
        PointerEventData leaving = data;
        ExitAndEnter(leaving, nullptr);
        if (data.dragging)
            Execute<IEndDragHandler>(data.pointerDrag.Get(), EventTriggerType::EndDrag, data,
                                     RV_CALL(OnEndDrag));
    }
}

#undef RV_CALL

}  // namespace Engine
