/*
 * Stands in for the game around the interaction actions, so tests can check their requests without
 * real cameras, popups or analytics. Requests append a line of text to one shared list, which
 * makes the order across different systems comparable. Plain queries answer from public fields and
 * leave no line. Popups do not close by themselves: their callback is stored and the test calls
 * it. The step texts are compared literally by tests, so changing a wording or a space breaks
 * them.
 */
#pragma once

// A staging environment that records what the staging actions ask, in order, and answers from its fields.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"

namespace InteractionActionsTests {

class RecordingStage final : public Gameplay::InteractionActions::IStagingEnvironment {
public:
    // Keeps the parameters of an event, which its line in the step list leaves out.
    struct Event {
        Services::Analytics::AnalyticEventId id;
        Services::Analytics::AnalyticParameters parameters;
    };

    std::vector<std::string> steps;
    std::vector<Event> events;
    // Handed out as it is, so it stays null until a test sets it.
    Engine::Transform* player = nullptr;
    bool fadeFails = false;
    // Reset it to an empty optional to act as a stage that has no sense button to point at.
    std::optional<Engine::Rect> senseRect = Engine::Rect(10, 20, 30, 40);
    int navigationSortOrder = 7;
    std::shared_ptr<Gameplay::Tutorial::UI::TutorialPopupViewModel> tutorialPopup;
    // Shared by the video popup and the controls helper: the later one replaces the callback of
    // the earlier. Calling it does not clear it, so a test that loops over cases should reset it.
    std::function<void()> closePopup;
    Engine::Camera* gameplayCamera = nullptr;
    // Makes the cinematic instance under the parent; nullptr: none can be made.
    std::function<Engine::GameObject*(Engine::Transform*)> makeCinematic;
    // An id counts as done by being in this list. Tests fill it beforehand to start from a
    // completed tutorial.
    std::vector<std::string> tutorialVariables;
    // Goes up for an instance really made and down for each destroy. Back at 0, creations and
    // destructions balance; a positive value means something was left behind.
    int liveInstances = 0;

    Engine::Transform* PlayerTransform() override { return player; }
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                       Core::Gameplay::States::StateNames state) override {
        steps.push_back(actor.Id() + " " + std::string(Core::Gameplay::States::ToString(state)));
    }
    // Moves the transform it is given, not the player field, and does so without a null check, so
    // the caller must pass a real one.
    void PlacePlayer(Engine::Transform* at, Engine::Vector3 position, Engine::Quaternion rotation) override {
        at->SetPosition(position);
        at->SetRotation(rotation);
        steps.push_back("player placed");
    }
    // The body is a coroutine, so the throw goes to the task's promise instead of straight out of
    // the call. A failed fade leaves no step, because the throw comes before the recording.
    Tasks::Task<void> FadePlayer(Engine::Transform*, bool dissolve) override {
        if (fadeFails) throw std::runtime_error("no fade");
        steps.push_back(dissolve ? "dissolve" : "undissolve");
        co_return;
    }
    void EnableDialogCamera(Engine::GameObject* camera, Engine::Transform*) override {
        // A null camera is accepted and recorded as "dialog camera on none".
        steps.push_back(std::string("dialog camera on ") + (camera ? camera->Name() : "none"));
    }
    void DisableDialogCamera(Engine::Transform*) override { steps.push_back("dialog camera off"); }
    Engine::Camera* GameplayCamera() override { return gameplayCamera; }
    void EnableGameplayCamera() override { steps.push_back("gameplay camera on"); }
    void DisableGameplayCamera(bool listener) override {
        // With the listener flag set the step reads "gameplay camera off listener"; without it the
        // last word is missing.
        steps.push_back(std::string("gameplay camera off") + (listener ? " listener" : ""));
    }
    void SetNearCamFadeEnabled(bool enabled) override {
        steps.push_back(enabled ? "near fade on" : "near fade off");
    }
    void ShowTutorialPopup(std::shared_ptr<Gameplay::Tutorial::UI::TutorialPopupViewModel> model) override {
        // The model is kept so that a test can inspect and drive the popup. Hiding the popup adds
        // a step but leaves the model in place.
        tutorialPopup = std::move(model);
        steps.push_back("tutorial popup");
    }
    void HideTutorialPopup() override { steps.push_back("tutorial popup hidden"); }
    std::optional<Engine::Rect> SenseButtonRect() override { return senseRect; }
    int OverNavigationSortOrder() override { return navigationSortOrder; }
    void ShowVideoPopup(const std::string& videoId, std::function<void()> onClose) override {
        steps.push_back("video " + videoId);
        closePopup = std::move(onClose);
    }
    void ShowControlsHelper(std::function<void()> onClose) override {
        steps.push_back("controls helper");
        closePopup = std::move(onClose);
    }
    void SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) override {
        // The flags are written as one decimal mask, so several panels give one step, such as
        // "panels 29 off".
        steps.push_back("panels " + std::to_string(static_cast<int>(panels)) + (visible ? " on" : " off"));
    }
    Engine::GameObject* CreateObjectFromReference(const Core::Data::AssetsManager::AssetReference& asset,
                                                  Engine::Transform* parent, bool worldSpace) override {
        // Recorded before the instance is made, so a failed creation still shows up as a request.
        steps.push_back("create " + asset.AssetGUID() + (worldSpace ? " world" : " local"));
        // An unset factory counts as a failure too: the caller gets null and the live count stays
        // as it was.
        auto* made = makeCinematic ? makeCinematic(parent) : nullptr;
        if (made) ++liveInstances;
        return made;
    }
    void DestroyObject(Engine::GameObject* object) override {
        // The name is read before the object is handed to Destroy. The object must not be null.
        steps.push_back("destroy " + object->Name());
        --liveInstances;
        Engine::Object::Destroy(object);
    }
    void PlaySound(Core::Media::SoundId sound) override {
        steps.push_back("sound " + std::to_string(static_cast<int>(sound)));
    }
    bool GetTutorialVariable(const std::string& id) override {
        // Answers without adding a step, so a tutorial that is skipped can leave the step list
        // empty.
        return std::find(tutorialVariables.begin(), tutorialVariables.end(), id) != tutorialVariables.end();
    }
    void SetTutorialVariable(const std::string& id, bool value) override {
        // Setting an id twice stores it twice, which does not matter to the lookup, since it stops
        // at the first match.
        if (value) tutorialVariables.push_back(id);
        steps.push_back("tutorial done " + id);
    }
    std::string CurrentLocationId() override { return "location1"; }
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        // Recorded in both lists: here with its parameters, and below by name, to show its place
        // among the other steps.
        events.push_back({id, parameters});
        steps.push_back("event " + Services::Analytics::GetEventName(id));
    }
};

}  // namespace InteractionActionsTests
