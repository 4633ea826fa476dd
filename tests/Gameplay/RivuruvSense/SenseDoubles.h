#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/RivuruvSense/IRivuruvSenseEnvironment.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Gameplay/Taggable/TagManager.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"

namespace SenseTests {

using Gameplay::Taggable::TagNames;

// The tags of one test actor, with the last view scale it was given.
class RecordingTaggable final : public Gameplay::Taggable::ITaggable {
public:
    std::vector<TagNames> CurrentTags() const override { return _inner.CurrentTags(); }
    bool IsTag(TagNames tag) const override { return _inner.IsTag(tag); }
    bool AddTag(TagNames tag) override { return _inner.AddTag(tag); }
    bool RemoveTag(TagNames tag) override { return _inner.RemoveTag(tag); }
    void SetViewScale(float scale) override { viewScale = scale; }

    // Empty until SetViewScale is called, which lets a test tell an actor that was never scaled
    // from one scaled to 0 or 1.
    std::optional<float> viewScale;

private:
    Gameplay::Taggable::VirtualTaggable _inner;
};

// The real tag queries over a test registry, with a player actor the test chooses.
class PlayerTagManager final : public Gameplay::Taggable::TagManager {
public:
    explicit PlayerTagManager(std::shared_ptr<CoreTests::ActorDoubles::FakeActorManager> actors)
        : TagManager(std::move(actors)) {}
    Core::Gameplay::ActorSystem::IActor* PlayerActor() override { return player; }
    // Null means there is no player actor. The pointer is not owned here, so the test has to keep
    // the actor alive while queries may use it.
    Core::Gameplay::ActorSystem::IActor* player = nullptr;
};

// A gameplay manager whose pause the test drives.
class PausableGameplayManager final : public Core::Gameplay::GameplaySystem::IGameplayManager {
public:
    bool IsPaused() const override { return paused; }
    void Pause() override {
        // The exchange sets the flag and hands back its old value, so a second Pause in a row
        // raises no second event. The flag is already true when the handlers run, and IsPaused
        // agrees with the event.
        if (std::exchange(paused, true)) return;
        OnGamePaused.Invoke();
    }
    void Resume() override {
        // Mirror of Pause: a Resume while running returns here without an event.
        if (!std::exchange(paused, false)) return;
        OnGameResumed.Invoke();
    }
    void Dispose() override {}
    // Writing this field directly changes what IsPaused answers but raises no event; Pause and
    // Resume do both.
    bool paused = false;
};

// The sense's surroundings: a settable server clock and engine time, popups the test answers, a server
// call that succeeds, fails or waits, and a journal of the effect and analytics.
class FakeSenseEnvironment final : public Gameplay::RivuruvSense::IRivuruvSenseEnvironment {
public:
    // The screen operations the manager is given beside it: its analytics event goes into the journal.
    FakeSenseEnvironment() {
        // The handler holds a plain pointer to this object, so the environment has to outlive
        // anyone who still raises events through the screens. The member below is already
        // constructed when this body runs.
        screens->onEvent = [this](auto id, const auto& parameters) {
            using namespace Services::Analytics;
            // The size is checked before the two entries are read. Both the keys and their order
            // must match, old amount first; anything else is journaled as a plain event with its
            // name.
            const bool use = id == AnalyticEventId::UseRivuruvSense && parameters.size() == 2 &&
                             parameters[0].first == AnaliticParameterId::BloodAmountOld &&
                             parameters[1].first == AnaliticParameterId::BloodAmount;
            journal.push_back(use ? "analytics " + ValueText(parameters[0].second) + "->" +
                                        ValueText(parameters[1].second)
                                  : "event " + GetEventName(id));
        };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    Wire::DateTime ServerNow() override { return serverNow; }
    float EngineTime() override { return engineTime; }
    float TargetFramerate() override { return targetFramerate; }
    bool IsUnlocked() override { return unlocked; }
    bool IsLockedByLevel() override { return lockedByLevel; }
    bool AvailableOnCurrentLocation() override { return onLocation; }
    void ShowNoCurrencyDialog(std::function<void()> onYes) override {
        journal.push_back("no-currency");
        // The callback is kept, not run: the test plays the user by calling it later. Showing the
        // dialog again replaces the earlier callback.
        noCurrencyYes = std::move(onYes);
    }
    void ShowShop(const std::string& buttonId, const std::string& windowId) override {
        journal.push_back("shop " + buttonId + " " + windowId);
    }
    void ShowConfirmPopup(const std::string& title, const std::string& /*body*/,
                          const std::string& /*remember*/, const std::string& /*confirm*/,
                          const std::vector<Gameplay::Items::InventoryItemPair>&,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override {
        // Just the title reaches the journal; the other texts and the items are ignored. Closing
        // and confirming stay separate callbacks, so a test can do either one, or confirm with
        // true or false.
        journal.push_back("confirm " + title);
        confirmClose = std::move(onClose);
        confirmYes = std::move(onConfirm);
    }
    Tasks::Task<void> ShowTutorialAsync() override {
        journal.push_back("tutorial");
        co_return;
    }
    Tasks::Task<void> ShowVipOfferAsync(GameShared::User::Data::VipCategory, const std::string& buttonId,
                                        const std::string& windowId) override {
        journal.push_back("offer " + buttonId + " " + windowId);
        co_return;
    }
    void ShowBloodAnimation(const Gameplay::BloodVisuals::CounterAnimationData& data) override {
        journal.push_back("blood " + std::to_string(data.From) + "->" + std::to_string(data.To));
    }
    Tasks::Task<void> UseRivuruvSenseAsync() override {
        // Journaled before the wait and before the failure, so Count("server") gives the calls
        // attempted, not those that succeeded.
        journal.push_back("server");
        // With no pending source the call does not wait. The failure flag is read after the wait,
        // so a test can still decide the outcome while the call hangs.
        if (serverPending) co_await serverPending->Task();
        if (serverFails) throw std::runtime_error("server refused");
    }
    // The fade power keeps its last value, while the ranges below keep every call in order, so a
    // test can follow an animation step by step.
    void SetVisionFadePow(float prePow, float postPow) override { fadePow = {prePow, postPow}; }
    void SetVisionFadeRange(float minDistance, float fadeSize) override {
        ranges.emplace_back(minDistance, fadeSize);
    }
    void DisableVision() override { journal.push_back("vision off"); }
    std::unordered_set<std::string> PinnedQuestsActorsIds() override { return pinned; }
    Engine::Subscription SubscribeQuestPinStateChanged(std::function<void()> handler) override {
        return questPins.Subscribe(std::move(handler));
    }

    // The entries of the journal with that prefix.
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match at the start of the entry and nowhere
        // else: "shop" counts "shop a b" but not an entry with "shop" further in.
        for (const auto& entry : journal) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    // 50 years of 365 days, or 18,250 days, after the clock's epoch: a fixed time with room to
    // move both ways.
    Wire::DateTime serverNow{Wire::TimeSpan{std::chrono::hours(24 * 365 * 50)}};
    float engineTime = 0.0f;
    float targetFramerate = 30.0f;
    bool unlocked = true;
    bool lockedByLevel = false;
    bool onLocation = true;
    bool serverFails = false;
    std::shared_ptr<Tasks::TaskCompletionSource<void>> serverPending;
    std::function<void()> noCurrencyYes;
    std::function<void()> confirmClose;
    std::function<void(bool)> confirmYes;
    std::unordered_set<std::string> pinned;
    Engine::Event<> questPins;
    std::vector<std::string> journal;
    std::pair<float, float> fadePow{};
    std::vector<std::pair<float, float>> ranges;
};

// A sense whose state the test sets; it records activations and group changes.
class ScriptedSense final : public Gameplay::RivuruvSense::IRivuruvSenseManager {
public:
    bool IsPaused() const override { return paused; }
    bool IsAvailable() override { return available; }
    bool IsVipFree() override { return vip; }
    Gameplay::RivuruvSense::SenseState State() const override { return state; }
    Wire::TimeSpan TimeLeft() override { return timeLeft; }
    Wire::TimeSpan TimeTotal() const override { return std::chrono::seconds(60); }
    // Counts the call and leaves the state alone; the test moves the state itself through Set.
    void Activate() override { ++activations; }
    void SetGroupVisible(TagNames tag, bool visible) override { visibility[tag] = visible; }
    bool IsGroupVisible(TagNames tag) const override {
        const auto found = visibility.find(tag);
        // A tag nobody has set counts as visible, so just an explicit false hides a group.
        return found == visibility.end() || found->second;
    }
    void Dispose() override {}

    void Set(Gameplay::RivuruvSense::SenseState next) {
        // Stored before the event, so a handler that asks State() gets the new value. There is no
        // check for an equal state: setting the same one twice raises the event twice.
        state = next;
        OnChangeState.Invoke(next);
    }
    void SetPaused(bool value) {
        paused = value;
        OnChangePause.Invoke(value);
    }

    bool paused = false, available = true, vip = false;
    Gameplay::RivuruvSense::SenseState state = Gameplay::RivuruvSense::SenseState::Passive;
    // Starts equal to TimeTotal, a full 60 seconds; it does not run down unless the test lowers
    // it.
    Wire::TimeSpan timeLeft = std::chrono::seconds(60);
    int activations = 0;
    // Holds the last value given for each tag, not the history of the calls.
    std::map<TagNames, bool> visibility;
};

}  // namespace SenseTests
