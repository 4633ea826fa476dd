#pragma once

#include <memory>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Lobby::StatsDrawers {

// What a live stat widget follows: one observable value and the object that owns it (kept alive while the
// widget is bound).
template <class T>
struct ObservableSource {
    Utils::ObservableVars::Observable<T>* value = nullptr;
    std::shared_ptr<void> owner;
};

// A stat widget bound to one observable value while it is enabled: enabling lets go of an earlier binding,
// takes the source, draws its value at once and redraws on each change; disabling and destroying let go.
// A widget in fixed mode draws its fixed value and never binds.
template <class T>
class ObservableDrawer : public Engine::Component {
public:
    // The followed value; nullptr while unbound.
    const Utils::ObservableVars::Observable<T>* Model() const { return _model; }

protected:
    // The value to follow now; an empty source leaves the widget unbound and undrawn.
    virtual ObservableSource<T> Source() = 0;
    virtual void DrawValue(const T& value) = 0;
    // Fixed mode: draw the fixed value instead of binding.
    virtual bool IsFixed() const { return false; }
    virtual void DrawFixed() {}

    void OnEnable() override { Bind(); }
    void OnDisable() override { Unbind(); }
    void OnDestroy() override { Unbind(); }

    void Bind() {
        if (IsFixed()) {
            DrawFixed();
            return;
        }
        Unbind();
        auto source = Source();
        if (source.value == nullptr) return;
        _model = source.value;
        _owner = std::move(source.owner);
        DrawValue(_model->Value());
        _changed = _model->OnValueChanged.Subscribe([this](const T& value) { DrawValue(value); });
    }

    void Unbind() {
        if (IsFixed()) return;
        _changed.Unsubscribe();
        _model = nullptr;
        _owner.reset();
    }

    // Stops following the live value for good (the fixed mode's first step).
    void ReleaseLive() {
        _changed.Unsubscribe();
        _model = nullptr;
        _owner.reset();
    }

private:
    Utils::ObservableVars::Observable<T>* _model = nullptr;
    std::shared_ptr<void> _owner;
    Engine::Subscription _changed;
};

}  // namespace Gameplay::Lobby::StatsDrawers
