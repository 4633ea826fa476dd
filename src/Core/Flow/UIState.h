#pragma once

#include <vector>

#include "Core/Flow/FlowState.h"
#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"

namespace Core::Flow {

// A state that opens and closes a list of screen elements together. The concrete state fills uiElements
// and calls OpenPanels / ClosePanels from its own OnEnter / OnExit. Elements already destroyed are skipped.
class UIState : public FlowState {
public:
    // Show() on every element, in list order.
    void OpenPanels();
    // Hide() on every element, in list order.
    void ClosePanels();

protected:
    std::vector<Engine::Ref<UI::UIElement>> uiElements;
};

}  // namespace Core::Flow
