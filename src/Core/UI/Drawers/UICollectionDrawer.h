#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Core::UI::Drawers {

// Shows an enumerable of objects as one child drawer per element, made from a template and pooled per
// template: children are never destroyed, only unbound and hidden, and reused oldest first. An optional
// divider follows each child; two groups of objects switch between a has-items and an empty look.
class UICollectionDrawer : public UIDrawer<> {
public:
    struct UICollectionElement {
        UICollectionElement(UIDrawer<>* drawer_, bool isUsed_) : drawer(drawer_), isUsed(isUsed_) {}
        Engine::Ref<UIDrawer<>> drawer;
        bool isUsed;
    };

    // Editor data. The template's object must have been built as a prefab (Engine::Prefab).
    bool localTemplate = false;
    Engine::Ref<UIDrawer<>> template_;
    Engine::Ref<Engine::Transform> container;
    std::vector<Engine::Ref<Engine::GameObject>> hasItemsState;
    std::vector<Engine::Ref<Engine::GameObject>> emptyItemsState;
    Engine::Ref<Engine::GameObject> divider;

    // The children in use, in placement order.
    std::vector<UIDrawer<>*> Items() const;
    Engine::RectTransform* ContainerRect() const {
        return dynamic_cast<Engine::RectTransform*>(container.Get());
    }

    UIDrawer<>* Add(const DrawerTarget& target) { return Add(target, static_cast<int>(_usedItems.size())); }
    // Places a child at sibling index index; appended at the end of Items whatever the index.
    UIDrawer<>* Add(const DrawerTarget& target, int index);
    // Frees the child (unbound, hidden, out of Items); dividers and the look stay.
    void Remove(UIDrawer<>* drawer);

    // Every child ever made, per template in the order the templates were first used.
    std::size_t PoolSize() const;

protected:
    virtual UIDrawer<>* TemplateForTarget(const DrawerTarget& /*target*/) { return template_.Get(); }
    virtual Engine::Transform* ContainerForTarget(const DrawerTarget& /*target*/) { return container.Get(); }
    virtual void OnDrawerCreate(UIDrawer<>* /*drawer*/, int /*index*/, int /*total*/) {}

    void Awake() override;
    void Draw(const DrawerTarget& target) override;
    void OnClear() override;

private:
    UIDrawer<>* PlaceChild(const DrawerTarget& target, int siblingIndex, int index, int total);
    void ReleaseUnused();
    void SetHasItems(bool hasItems);

    std::vector<std::pair<Engine::Ref<UIDrawer<>>, std::vector<UICollectionElement>>> _allItems;
    std::vector<Engine::Ref<UIDrawer<>>> _usedItems;
    std::vector<Engine::Ref<Engine::GameObject>> _dividers;
    std::vector<Engine::Ref<Engine::GameObject>> _activeDividers;
};

}  // namespace Core::UI::Drawers
