#pragma once

// A vertical carousel of selectable items around a centre (clans, sects, clothes sub-categories): the
// items of a collection drawer placed by their distance from a fractional centre index, faded by it, and
// animated to the selected item the shorter way round. Item drawers implement ICarouselItem; the model
// raises onRefresh when its selection changes. Main thread.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Tween.h"
#include "Engine/UI/Canvas.h"

namespace Gameplay::Customization::Drawers {

class ICarouselItem {
public:
    virtual ~ICarouselItem() = default;
    virtual void SetPosition(Engine::Vector3 position) = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The model raises its refresh when the selection changes.
class ICarouselModel {
public:
    virtual ~ICarouselModel() = default;
    virtual Engine::Event<>& OnCarouselRefresh() = 0;
};

// The carousel's numbers, free of the drawers.
struct CarouselMath {
    // v wrapped into 0..n (n items); 0 for an empty carousel.
    static float WrapIndex(float v, int n) {
        if (n <= 0) return 0.0f;
        const float count = static_cast<float>(n);
        return std::clamp(v - std::floor(v / count) * count, 0.0f, count);
    }
    // How far item i is from the centre index, the shorter way round.
    static float Offset(float drawIndex, int i, int n) {
        float b = drawIndex - static_cast<float>(i);
        const float half = static_cast<float>(n) / 2.0f;
        if (b > half)
            b -= static_cast<float>(n);
        else if (b < -half)
            b += static_cast<float>(n);
        return b;
    }
    static float VerticalOffset(float b, float distanceActive, float distanceInactive) {
        if (b >= 1.0f) return distanceActive + (b - 1.0f) * distanceInactive;
        if (b <= -1.0f) return (b + 1.0f) * distanceInactive - distanceActive;
        return b * distanceActive;
    }
    static float Alpha(float b, int displayCount) {
        return static_cast<float>(displayCount - 1) * 0.5f - std::fabs(b);
    }
    // The index the animation runs to from current: target moved by n when the other way is shorter.
    static float AnimationTarget(int target, int current, int n) {
        float to = static_cast<float>(target);
        if (std::abs(target - current) > static_cast<float>(n) * 0.5f) {
            if (current < target)
                to -= static_cast<float>(n);
            else if (target < current)
                to += static_cast<float>(n);
        }
        return to;
    }
    // Sine ease in and out of a 0..1 progress.
    static float EaseInOutSine(float t) { return -(std::cos(3.14159265358979f * t) - 1.0f) / 2.0f; }
};

template <class T>
class CarouselDrawer : public Core::UI::Drawers::UIDrawer<T> {
public:
    // Editor data.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> collection;
    int displayCount = 3;
    float distanceInactive = 0.0f;
    float distanceActive = 0.0f;
    float speed = 1.0f;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    int itemsCount() const {
        auto* held = collection.Get();
        return held ? static_cast<int>(held->Items().size()) : 0;
    }
    float drawIndex() const { return internalDrawIndex; }
    // Wraps the value into the items and places them; an empty carousel places nothing.
    void SetDrawIndex(float value) {
        const int n = itemsCount();
        if (n <= 0) return;
        internalDrawIndex = CarouselMath::WrapIndex(value, n);
        PositionItems();
    }
    bool IsAnimating() const { return _animation != 0; }

protected:
    virtual int GetActiveIndex(float currentCarouselIndex) = 0;
    virtual void BindCollection(const std::shared_ptr<T>& model) = 0;

    void Subscribe(const std::shared_ptr<T>& target) override {
        if (target) _refresh = target->OnCarouselRefresh().Subscribe([this] { StartAnimation(); });
    }
    void Unsubscribe(const std::shared_ptr<T>&) override {
        _refresh.Unsubscribe();
        // Finished, not dropped: a cached popup shown again must not stay locked at a midway index.
        StopAnimation(true);
    }
    void Draw(const std::shared_ptr<T>& model) override {
        BindCollection(model);
        SetDrawIndex(static_cast<float>(GetActiveIndex(internalDrawIndex)));
    }
    void OnDestroy() override {
        StopAnimation();
        Core::UI::Drawers::UIDrawer<T>::OnDestroy();
    }

    float internalDrawIndex = -1.0f;

private:
    void PositionItems() {
        auto* held = collection.Get();
        if (held == nullptr) return;
        const auto items = held->Items();
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i) {
            auto* item = dynamic_cast<ICarouselItem*>(items[static_cast<std::size_t>(i)]);
            if (item == nullptr) continue;
            const float b = CarouselMath::Offset(internalDrawIndex, i, n);
            item->SetPosition(
                {0.0f, CarouselMath::VerticalOffset(b, distanceActive, distanceInactive), 0.0f});
            item->SetAlpha(CarouselMath::Alpha(b, displayCount));
        }
    }

    void StartAnimation() {
        const int n = itemsCount();
        if (n <= 0) return;
        const int target = GetActiveIndex(internalDrawIndex);
        const int current = static_cast<int>(internalDrawIndex);
        if (target == current) return;
        const float from = static_cast<float>(current);
        const float to = CarouselMath::AnimationTarget(target, current, n);
        StopAnimation();
        if (auto* group = canvasGroup.Get()) group->SetInteractable(false);
        // Every move lasts 1 / speed seconds, whatever its length.
        const float duration = speed > 0.0f ? 1.0f / speed : 0.0f;
        _animation = Engine::Tweens::To(
            0.0f, 1.0f, duration,
            [this, from, to](float t) { SetDrawIndex(from + (to - from) * CarouselMath::EaseInOutSine(t)); },
            [this] {
                _animation = 0;
                if (auto* group = canvasGroup.Get()) group->SetInteractable(true);
            });
    }
    void StopAnimation(bool complete = false) {
        if (_animation == 0) return;
        Engine::Tweens::Kill(_animation, complete);
        _animation = 0;
    }

    Engine::Subscription _refresh;
    Engine::Tweens::Handle _animation = 0;
};

}  // namespace Gameplay::Customization::Drawers
