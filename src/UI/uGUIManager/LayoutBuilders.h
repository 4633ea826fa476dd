#pragma once

// The small steps that build a screen's object tree in code (the layouts of the shipped screens).

#include <string>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "UI/UIElements/Dropdown.h"

namespace UI::uGUIManager::LayoutBuilders {

inline Engine::Transform* Under(Engine::Component& owner) {
    return owner.GetGameObject()->GetTransform();
}
inline Engine::Transform* Under(Engine::GameObject* object) {
    return object->GetTransform();
}

// A child object with a rect transform.
inline Engine::GameObject* Child(Engine::Transform* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

template <class T>
T* ChildWith(Engine::Transform* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}

inline Engine::Button* Button(Engine::Transform* parent, const std::string& name) {
    return ChildWith<Engine::Button>(parent, name);
}

// A text field whose text shows on its child label "Label".
inline Engine::InputField* TextField(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(Under(object), "Label"));
    return input;
}

// A text that shows the translation of the term it is given.
inline Engine::Localize* LocalizedLabel(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    object->AddComponent<Engine::Text>();
    return object->AddComponent<Engine::Localize>();
}

inline Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return static_cast<Engine::RectTransform*>(object->GetTransform());
}

// A list of cards made from a template built as a prefab by card, into a "Content" child.
template <class TList = Core::UI::Drawers::UICollectionDrawer>
TList* List(Engine::Transform* parent, const std::string& name,
            Engine::GameObject* (*card)(Engine::Transform*)) {
    auto* list = ChildWith<TList>(parent, name);
    auto* itemTemplate = Engine::Prefab::Build(card, Under(*list));
    itemTemplate->SetActive(false);
    list->template_ = itemTemplate->template GetComponent<Core::UI::Drawers::UIDrawer<>>();
    list->container = Under(Child(Under(*list), "Content"));
    return list;
}

// One option of a dropdown: its text and its selected and unselected looks.
inline Engine::GameObject* DropdownOption(Engine::Transform* parent) {
    auto* object = Child(parent, "Option");
    auto* option = object->AddComponent<::UI::UIElements::DropdownElementView>();
    option->localizations = {LocalizedLabel(Under(object), "Text")};
    option->selectedState = {Child(Under(object), "Selected")};
    option->unselectedState = {Child(Under(object), "Unselected")};
    option->selectButton = object->AddComponent<Engine::Button>();
    return object;
}

// A dropdown whose options are made from a template kept under a hidden holder.
inline ::UI::UIElements::DropdownView* Dropdown(Engine::Transform* parent, const std::string& name) {
    auto* dropdown = ChildWith<::UI::UIElements::DropdownView>(parent, name);
    auto* collapsed = Child(Under(*dropdown), "Collapsed");
    dropdown->collapsedStateObjects = {collapsed};
    dropdown->defaultElementLocalize = {LocalizedLabel(Under(collapsed), "Selected")};
    dropdown->expandButton = Button(Under(collapsed), "ExpandButton");
    auto* expanded = Child(Under(*dropdown), "Expanded");
    dropdown->expandedStateObjects = {expanded};
    dropdown->collapseButton = Button(Under(expanded), "CollapseButton");
    dropdown->elementsContainer = Under(Child(Under(expanded), "Options"));
    auto* templates = Child(Under(*dropdown), "Templates");
    templates->SetActive(false);
    dropdown->elementTemplate = Engine::Prefab::Build(&DropdownOption, Under(templates))
                                    ->GetComponent<::UI::UIElements::DropdownElementView>();
    return dropdown;
}

}  // namespace UI::uGUIManager::LayoutBuilders
