/*
 * Builds a dropdown's rows from templates and routes clicks back to the owner. DropdownView::Init
 * destroys the previous copies, then makes one row per localization key and hands it a callback
 * into the view. A row click passes its index through that callback to OnElementSelected, which
 * calls the owner and collapses the list. Expanding and collapsing only switch two sets of objects
 * on and off. Button listeners live from OnEnable to OnDisable, so a disabled component does not
 * react to clicks.
 */
#include "UI/UIElements/Dropdown.h"

#include <type_traits>

#include "Engine/Object.h"
#include "Engine/Prefab.h"

namespace UI::UIElements {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Rows and markers are components, so their whole game object is destroyed; separators are held as
// game objects and go directly.
template <class T>
void DestroyAll(std::vector<Engine::Ref<T>>& items) {
    for (const auto& item : items) {
        auto* live = item.Get();
        if (live == nullptr) continue;
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            Engine::Object::Destroy(live);
        else
            Engine::Object::Destroy(live->GetGameObject());
    }
    // Clearing also drops references whose object had already gone.
    items.clear();
}

// Instantiates the template's whole game object under parent and returns the component found on
// the copy, not on the template. Null when the template is missing, so callers skip that piece.
template <class T>
T* Copy(const Engine::Ref<T>& templ, Engine::Transform* parent) {
    auto* live = templ.Get();
    if (live == nullptr) return nullptr;
    return Engine::Instantiate(*live->GetGameObject(), parent)->template GetComponent<T>();
}

}  // namespace

void DropdownElementView::Init(int index, std::function<void(int)> onSelected,
                               const std::string& localizationKey, bool isSelected) {
    _index = index;
    _onSelected = std::move(onSelected);
    // The two sets get opposite flags, so a second Init on the same row also switches the old
    // state off.
    SetAll(selectedState, isSelected);
    SetAll(unselectedState, !isSelected);
    for (const auto& text : localizations)
        if (auto* live = text.Get()) live->SetTerm(localizationKey);
}

void DropdownElementView::OnEnable() {
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_click);
}

void DropdownElementView::OnDisable() {
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_click);
}

void DropdownView::Init(const std::vector<std::string>& elements, std::function<void(int)> onElementSelected,
                        int defaultElement) {
    _onElementSelected = std::move(onElementSelected);
    // The at() call throws for an index outside elements, before any old row is destroyed.
    for (const auto& text : defaultElementLocalize)
        if (auto* live = text.Get()) live->SetTerm(elements.at(static_cast<std::size_t>(defaultElement)));
    ClearObjects();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        if (needSeparator)
            if (auto* separator = separatorTemplate.Get()) {
                // The separator is added before its row, so the first row has one above it too:
                // three options give three separators.
                _separators.emplace_back(Engine::Instantiate(*separator, elementsContainer.Get()));
            }
        if (auto* element = Copy(elementTemplate, elementsContainer.Get())) {
            element->Init(
                i, [this](int index) { OnElementSelected(index); }, elements[static_cast<std::size_t>(i)],
                i == defaultElement);
            _createdElements.emplace_back(element);
        }
        if (needSelectedObjects)
            if (auto* marker = Copy(selectedViewTemplate, selectedObjectsContainer.Get())) {
                marker->MarkSelected(i == defaultElement);
                _selectedObjects.emplace_back(marker);
            }
    }
    SetExpandState(false);
}

void DropdownView::ClearObjects() {
    DestroyAll(_createdElements);
    DestroyAll(_selectedObjects);
    DestroyAll(_separators);
}

void DropdownView::SetExpandState(bool isExpanded) {
    SetAll(collapsedStateObjects, !isExpanded);
    SetAll(expandedStateObjects, isExpanded);
}

void DropdownView::OnElementSelected(int elementIndex) {
    // Only the call depends on a callback being set; the list collapses either way.
    if (_onElementSelected) _onElementSelected(elementIndex);
    SetExpandState(false);
}

void DropdownView::OnEnable() {
    if (auto* button = expandButton.Get()) button->OnClick().AddListener(_expand);
    if (auto* button = collapseButton.Get()) button->OnClick().AddListener(_collapse);
}

void DropdownView::OnDisable() {
    if (auto* button = expandButton.Get()) button->OnClick().RemoveListener(_expand);
    if (auto* button = collapseButton.Get()) button->OnClick().RemoveListener(_collapse);
}

}  // namespace UI::UIElements
