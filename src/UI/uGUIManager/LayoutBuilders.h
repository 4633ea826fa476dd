#pragma once

// The small steps that build a screen's object tree in code (the layouts of the shipped screens).

#include <string>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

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

}  // namespace UI::uGUIManager::LayoutBuilders
