/*
 * Declares the pieces of a dropdown: the row, the optional selection marker and the view that
 * creates both. The view owns the lists of created copies and rebuilds them in Init, while the
 * templates and containers are references set from outside. Rows know only their index and a
 * callback, so selection logic stays in the view. Each button handler is a stored action, added on
 * enable and removed on disable.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"

namespace UI::UIElements {

// One option of a dropdown.
class DropdownElementView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Localize>> localizations;
    // Shown when the row is the chosen option; unselectedState is shown otherwise.
    std::vector<Engine::Ref<Engine::GameObject>> selectedState;
    std::vector<Engine::Ref<Engine::GameObject>> unselectedState;
    Engine::Ref<Engine::Button> selectButton;

    void Init(int index, std::function<void(int)> onSelected, const std::string& localizationKey,
              bool isSelected);
    // Does nothing until Init has supplied a callback.
    void OnSelectButtonClicked() {
        if (_onSelected) _onSelected(_index);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Zero-based position in the elements given to DropdownView::Init, passed back unchanged on a
    // click.
    int _index = 0;
    std::function<void(int)> _onSelected;
    // Kept as a member so that RemoveListener receives the same action that AddListener got. It
    // captures this, so a copied component would still call the original.
    Engine::Action<> _click{[this] { OnSelectButtonClicked(); }};
};

// The selection marker of one option, in a row of its own.
class DropdownSelectedView : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> selectedIcon;

    void MarkSelected(bool isSelected) {
        if (auto* icon = selectedIcon.Get()) icon->SetActive(isSelected);
    }
};

// A list of options given as localization keys; every Init rebuilds it, collapsed. A selection goes to
// the owner, who shows it by calling Init again with it as the default.
class DropdownView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> collapsedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> expandedStateObjects;
    // Labels that show the current choice; Init sets them to the default element's key, and a
    // click alone does not change them.
    std::vector<Engine::Ref<Engine::Localize>> defaultElementLocalize;
    Engine::Ref<Engine::Button> expandButton;
    Engine::Ref<Engine::Button> collapseButton;
    Engine::Ref<Engine::Transform> elementsContainer;
    Engine::Ref<DropdownElementView> elementTemplate;
    // When set, Init also makes one marker per option under selectedObjectsContainer, with only
    // the default one's icon on.
    bool needSelectedObjects = false;
    Engine::Ref<Engine::Transform> selectedObjectsContainer;
    Engine::Ref<DropdownSelectedView> selectedViewTemplate;
    bool needSeparator = false;
    Engine::Ref<Engine::GameObject> separatorTemplate;

    // defaultElement must index elements.
    void Init(const std::vector<std::string>& elements, std::function<void(int)> onElementSelected,
              int defaultElement);
    void SetExpandState(bool isExpanded);
    // Reached from a row's click; elementIndex is the row's position and is not range-checked.
    void OnElementSelected(int elementIndex);
    void OnExpandButtonClicked() { SetExpandState(true); }
    void OnCollapseButtonClicked() { SetExpandState(false); }
    void ClearObjects();

    // Returns the view's own list, which the next Init or ClearObjects changes; copy it to keep
    // the entries.
    const std::vector<Engine::Ref<DropdownElementView>>& CreatedElements() const { return _createdElements; }
    const std::vector<Engine::Ref<DropdownSelectedView>>& SelectedObjects() const { return _selectedObjects; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // While elementTemplate is alive, entry i belongs to option i.
    std::vector<Engine::Ref<DropdownElementView>> _createdElements;
    std::function<void(int)> _onElementSelected;
    std::vector<Engine::Ref<DropdownSelectedView>> _selectedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _separators;
    Engine::Action<> _expand{[this] { OnExpandButtonClicked(); }};
    Engine::Action<> _collapse{[this] { OnCollapseButtonClicked(); }};
};

}  // namespace UI::UIElements
