/*
 * Turns the elements of a bound target into pooled child drawers and keeps the children, their
 * dividers and the two looks in step. Draw marks the whole pool unused, PlaceChild then claims or
 * makes a child for an element, and ReleaseUnused unbinds and hides what nobody claimed. Add and
 * Remove change single children between draws, working on the same pool and the same _usedItems
 * list. The isUsed flags decide what ReleaseUnused takes away, so they must be settled before it
 * runs.
 */
#include "Core/UI/Drawers/UICollectionDrawer.h"

#include <algorithm>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Prefab.h"

namespace Core::UI::Drawers {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Leaves out references that give null, so the result can be shorter than _usedItems.
std::vector<UIDrawer<>*> UICollectionDrawer::Items() const {
    std::vector<UIDrawer<>*> out;
    for (const auto& item : _usedItems)
        if (auto* live = item.Get()) out.push_back(live);
    return out;
}

// Counts used and free entries alike, also those whose drawer reference gives null, because
// entries are never erased from the pool.
std::size_t UICollectionDrawer::PoolSize() const {
    std::size_t size = 0;
    for (const auto& [templ, entries] : _allItems) size += entries.size();
    return size;
}

void UICollectionDrawer::Awake() {
    UIDrawer<>::Awake();
    // Hides the template's own object so that only its copies show; without the flag the object is
    // left as it is.
    if (localTemplate) {
        if (auto* templ = template_.Get()) templ->GetGameObject()->SetActive(false);
    }
}

void UICollectionDrawer::SetHasItems(bool hasItems) {
    for (const auto& object : hasItemsState) SetActive(object.Get(), hasItems);
    for (const auto& object : emptyItemsState) SetActive(object.Get(), !hasItems);
}

void UICollectionDrawer::Draw(const DrawerTarget& target) {
    // Only the flags are reset; the children stay bound. When Redraw meets the same elements in
    // the same order, each child is offered the object it already holds and its Bind returns at
    // once.
    for (auto& [templ, entries] : _allItems)
        for (auto& entry : entries) entry.isUsed = false;
    // PlaceChild takes an inactive divider as a free one, so they must all be hidden before the
    // first child is placed.
    for (const auto& object : _dividers) SetActive(object.Get(), false);
    _usedItems.clear();
    _activeDividers.clear();

    if (auto elements = target.Elements()) {
        const int count = static_cast<int>(elements->size());
        int i = 0;
        int sibling = 0;
        for (const auto& element : *elements) {
            PlaceChild(element, sibling, i, count);
            // A divider takes the slot after its child. Three elements give children at 0, 2 and 4
            // and dividers at 1, 3 and 5; the one at 5 is hidden after the loop, as nothing
            // follows it.
            sibling += divider.Get() != nullptr ? 2 : 1;
            ++i;
        }
        SetHasItems(i > 0);
        if (divider.Get() != nullptr && !_activeDividers.empty())
            SetActive(_activeDividers.back().Get(), false);
    } else {
        // Redraw also gets here with nothing bound, which is no error: only a target that is set
        // but cannot be enumerated is logged.
        if (target)
            Engine::Debug::LogError(Engine::Format("{0} is not IEnumerable<object>", target.ToString()));
        SetHasItems(false);
    }
    ReleaseUnused();
}

UIDrawer<>* UICollectionDrawer::PlaceChild(const DrawerTarget& target, int siblingIndex, int index,
                                           int total) {
    auto* templ = TemplateForTarget(target);
    if (templ == nullptr) {
        Engine::Debug::LogError(Engine::Format("CreateDrawer {0}: no template for {1} at sibling index {2}",
                                               Name(), target.ToString(), siblingIndex));
        return nullptr;
    }
    // Pools are told apart by the template's address, so a child is reused only for the template
    // it was made from.
    auto pool = std::find_if(_allItems.begin(), _allItems.end(),
                             [templ](const auto& p) { return p.first.Get() == templ; });
    if (pool == _allItems.end()) {
        _allItems.emplace_back(Engine::Ref<UIDrawer<>>(templ), std::vector<UICollectionElement>{});
        pool = std::prev(_allItems.end());
    }
    auto& entries = pool->second;
    auto free = std::find_if(entries.begin(), entries.end(), [](const UICollectionElement& e) {
        return !e.isUsed && e.drawer.Get() != nullptr;
    });
    if (free == entries.end()) {
        auto* object = Engine::Instantiate(*templ->GetGameObject(), ContainerForTarget(target));
        auto* child = object ? object->GetComponent<UIDrawer<>>() : nullptr;
        // Thrown during Draw, this ends up in Redraw's log; thrown during Add, it reaches the
        // caller.
        if (child == nullptr)
            throw std::logic_error("UICollectionDrawer " + Name() + ": the template made no drawer");
        entries.emplace_back(child, false);
        // Adding an entry can move the vector's storage, so the iterator is taken anew.
        free = std::prev(entries.end());
    }
    auto* child = free->drawer.Get();
    child->GetTransform()->SetSiblingIndex(static_cast<std::size_t>(siblingIndex));
    free->isUsed = true;
    child->GetGameObject()->SetActive(true);
    // The child draws inside its own Redraw guard, so one failing Draw does not keep the remaining
    // elements from being placed.
    child->Bind(target);
    _usedItems.emplace_back(child);
    OnDrawerCreate(child, index, total);

    if (auto* dividerTemplate = divider.Get()) {
        auto slot = std::find_if(_dividers.begin(), _dividers.end(),
                                 [](const auto& d) { return d.Get() != nullptr && !d.Get()->ActiveSelf(); });
        Engine::GameObject* placed = nullptr;
        if (slot != _dividers.end()) {
            placed = slot->Get();
        } else {
            placed = Engine::Instantiate(*dividerTemplate, ContainerForTarget(target));
            _dividers.emplace_back(placed);
        }
        placed->GetTransform()->SetSiblingIndex(static_cast<std::size_t>(siblingIndex + 1));
        placed->SetActive(true);
        _activeDividers.emplace_back(placed);
    }
    return child;
}

void UICollectionDrawer::ReleaseUnused() {
    for (auto& [templ, entries] : _allItems) {
        for (auto& entry : entries) {
            if (entry.isUsed) continue;
            auto* drawer = entry.drawer.Get();
            if (drawer == nullptr) continue;
            drawer->Bind(nullptr);
            drawer->GetGameObject()->SetActive(false);
            // Matters for Remove, whose child is still listed; after Draw the list holds claimed
            // children only.
            std::erase_if(_usedItems, [drawer](const auto& used) { return used.Get() == drawer; });
        }
    }
}

UIDrawer<>* UICollectionDrawer::Add(const DrawerTarget& target, int index) {
    // The total includes the new child: with three in use, OnDrawerCreate gets 4.
    return PlaceChild(target, index, index, static_cast<int>(_usedItems.size()) + 1);
}

void UICollectionDrawer::Remove(UIDrawer<>* drawer) {
    for (auto& [templ, entries] : _allItems)
        for (auto& entry : entries)
            if (entry.drawer.Get() == drawer) entry.isUsed = false;
    ReleaseUnused();
}

// Bind calls this before it stores a new target, so a rebind starts from unbound, hidden children
// and dividers, which stay in their pools for the next Draw.
void UICollectionDrawer::OnClear() {
    for (auto& [templ, entries] : _allItems) {
        for (auto& entry : entries) {
            entry.isUsed = false;
            if (auto* drawer = entry.drawer.Get()) {
                drawer->Bind(nullptr);
                drawer->GetGameObject()->SetActive(false);
            }
        }
    }
    for (const auto& object : _dividers) SetActive(object.Get(), false);
    _activeDividers.clear();
    _usedItems.clear();
    SetHasItems(false);
}

}  // namespace Core::UI::Drawers
