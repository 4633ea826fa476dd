/*
 * Runs float tweens and delayed calls from one registry, in the order they were added. To
 * registers an entry, Tick advances it by the scaled or unscaled delta, and Finish ends it by time
 * or by a completing kill. Callbacks may re-enter these functions, so the loops walk a copy of the
 * list, an ended entry is first only marked killed, and marked entries are erased after the loop.
 */
#include "Engine/Tween.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Running {
    Tweens::Handle handle = 0;
    tweeny::tween<float> tween;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float delay = 0.0f;
    TweenOptions options;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    bool killed = false;
};

struct Registry {
    std::vector<std::shared_ptr<Running>> tweens;
    Tweens::Handle next = 0;
};

Registry& Tweening() {
    static Registry registry;
    return registry;
}

// The tween is built over a fixed span and sought by fraction, so real seconds matter only to the
// caller, which divides elapsed by duration.
float ValueAt(Running& running, float progress) {
    return running.tween.seek(std::clamp(progress, 0.0f, 1.0f));
}

void Finish(Running& running) {
    // Marked before the callbacks run, so a kill issued from inside one skips this entry and
    // cannot finish it twice.
    running.killed = true;
    if (running.onUpdate) running.onUpdate(ValueAt(running, 1.0f));
    if (running.onComplete) running.onComplete();
}

template <class Match>
int KillWhere(Match match, bool complete) {
    auto& all = Tweening().tweens;
    const auto snapshot = all;
    int count = 0;
    for (const auto& running : snapshot) {
        // An earlier entry's callback may have killed this one since the copy was taken.
        if (running->killed || !match(*running)) continue;
        ++count;
        if (complete) {
            Finish(*running);
        } else {
            running->killed = true;
        }
    }
    std::erase_if(all, [](const auto& r) { return r->killed; });
    return count;
}

}  // namespace

Tweens::Handle Tweens::To(float from, float to, float duration, std::function<void(float)> onUpdate,
                          std::function<void()> onComplete, TweenOptions options) {
    auto running = std::make_shared<Running>();
    // The first handle is 1. Reset leaves the counter alone, so old handles do not come to match
    // new tweens.
    running->handle = ++Tweening().next;
    running->tween = tweeny::from(from).to(to).during(1000);
    running->duration = duration;
    running->delay = options.delay;
    running->options = std::move(options);
    running->onUpdate = std::move(onUpdate);
    running->onComplete = std::move(onComplete);
    Tweening().tweens.push_back(running);
    return running->handle;
}

Tweens::Handle Tweens::DelayedCall(float delay, std::function<void()> call, TweenOptions options) {
    options.delay = delay;
    // The zero duration makes Tick finish it in the same tick that uses up the delay.
    return To(0.0f, 0.0f, 0.0f, nullptr, std::move(call), std::move(options));
}

int Tweens::Kill(Handle handle, bool complete) {
    return KillWhere([handle](const Running& r) { return r.handle == handle; }, complete);
}

int Tweens::KillById(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([&id](const Running& r) { return r.options.id == id; }, complete);
}

int Tweens::KillByTag(const void* tag, bool complete) {
    if (tag == nullptr) return 0;
    return KillWhere([tag](const Running& r) { return r.options.tag == tag; }, complete);
}

bool Tweens::IsRunning(Handle handle) {
    const auto& all = Tweening().tweens;
    return std::any_of(all.begin(), all.end(),
                       [handle](const auto& r) { return r->handle == handle && !r->killed; });
}

int Tweens::RunningCount() {
    return static_cast<int>(Tweening().tweens.size());
}

void Tweens::Tick(float deltaTime, float unscaledDeltaTime) {
    const auto snapshot = Tweening().tweens;  // callbacks may start and kill tweens
    for (const auto& running : snapshot) {
        if (running->killed) continue;
        float dt = running->options.unscaledTime ? unscaledDeltaTime : deltaTime;
        if (running->delay > 0.0f) {
            // Time beyond the delay counts toward the tween: a delay of 0.05 and a delta of 0.08
            // leave 0.03 for elapsed.
            const float used = std::min(running->delay, dt);
            running->delay -= used;
            dt -= used;
            if (running->delay > 0.0f) continue;
        }
        running->elapsed += dt;
        // The duration test also keeps a zero from reaching the division below.
        if (running->duration <= 0.0f || running->elapsed >= running->duration) {
            Finish(*running);
            continue;
        }
        if (running->onUpdate) running->onUpdate(ValueAt(*running, running->elapsed / running->duration));
    }
    std::erase_if(Tweening().tweens, [](const auto& r) { return r->killed; });
}

void Tweens::Reset() {
    Tweening().tweens.clear();
}

}  // namespace Engine
