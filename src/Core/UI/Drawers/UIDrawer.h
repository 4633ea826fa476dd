#pragma once

#include <memory>
#include <utility>

#include "Core/UI/Drawers/DrawerTarget.h"
#include "Core/UI/UIElement.h"

namespace Core::UI::Drawers {

// IUIDrawer<> binds an untyped target; IUIDrawer<T> a T.
template <class T = void>
class IUIDrawer {
public:
    virtual ~IUIDrawer() = default;
    virtual void Bind(std::shared_ptr<T> target) = 0;
};

template <>
class IUIDrawer<void> {
public:
    virtual ~IUIDrawer() = default;
    virtual void Bind(DrawerTarget target) = 0;
};

template <class T = void>
class UIDrawer;

// A UI element that shows one bound object, its target. Bind runs: Unsubscribe(old), OnClear, store,
// OnBind, Subscribe, Draw; a failing Draw is logged and never escapes. Deactivating or destroying the
// object unbinds it.
template <>
class UIDrawer<void> : public UIElement, public IUIDrawer<void> {
public:
    const DrawerTarget& Target() const { return _target; }

    // Binding the very object already bound does nothing, not even a redraw.
    void Bind(DrawerTarget target) final;
    void Clear() { Bind(nullptr); }
    // Draws the current target again (none too) inside the guard.
    void Redraw();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void Subscribe(const DrawerTarget& /*target*/) {}
    virtual void Unsubscribe(const DrawerTarget& /*target*/) {}
    virtual void OnBind(const DrawerTarget& /*target*/) {}
    virtual void Draw(const DrawerTarget& target) = 0;
    virtual void OnClear() {}

private:
    DrawerTarget _target;
};

// The typed drawer: the untyped hooks convert the target to T (std::bad_cast for another type) and call
// the typed ones.
template <class T>
class UIDrawer : public UIDrawer<void>, public IUIDrawer<T> {
public:
    std::shared_ptr<T> Target() const { return UIDrawer<>::Target().template As<T>(); }
    using UIDrawer<void>::Bind;
    void Bind(std::shared_ptr<T> target) override { UIDrawer<>::Bind(DrawerTarget(std::move(target))); }

protected:
    void Subscribe(const DrawerTarget& target) final {
        UIDrawer<>::Subscribe(target);
        Subscribe(target.template As<T>());
    }
    void Unsubscribe(const DrawerTarget& target) final {
        UIDrawer<>::Unsubscribe(target);
        Unsubscribe(target.template As<T>());
    }
    void OnBind(const DrawerTarget& target) final { OnBind(target.template As<T>()); }
    void Draw(const DrawerTarget& target) final { Draw(target.template As<T>()); }

    virtual void Subscribe(const std::shared_ptr<T>& /*target*/) {}
    virtual void Unsubscribe(const std::shared_ptr<T>& /*target*/) {}
    virtual void OnBind(const std::shared_ptr<T>& /*target*/) {}
    virtual void Draw(const std::shared_ptr<T>& target) = 0;
};

}  // namespace Core::UI::Drawers
