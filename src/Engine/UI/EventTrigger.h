#pragma once

// Hands pointer, drag and selection events of a UI element to the listeners of its entries, one entry per
// event kind each (several entries may name the same kind). Headless: Dispatch stands for the event
// system delivering an event.

#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

enum class EventTriggerType : int {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// What a UI event carries; kinds of events derive from it.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool Used() const { return _used; }
    void Use() { _used = true; }

private:
    bool _used = false;
};

class EventTrigger : public UIBehaviour {
public:
    using TriggerEvent = ActionEvent<BaseEventData&>;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry>& Triggers() { return _triggers; }
    const std::vector<Entry>& Triggers() const { return _triggers; }

    // Raises the callback of every entry of that kind, in entry order, while active and enabled.
    void Dispatch(EventTriggerType type, BaseEventData& eventData) {
        if (!IsActiveAndEnabled()) return;
        const auto entries = _triggers;  // a listener may add entries
        for (const auto& entry : entries)
            if (entry.eventID == type) entry.callback.Invoke(eventData);
    }

private:
    std::vector<Entry> _triggers;
};

}  // namespace Engine
