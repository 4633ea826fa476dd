#pragma once

// One-time tutorial steps of a location: a step runs until it has once run to its end, which marks its
// tutorial variable; a step without an id runs every time. The video step plays a clip over the stopped
// gameplay camera, the controls step shows the controls help.

#include <memory>
#include <string>

#include "Gameplay/InteractionActions/StagingActionBase.h"

namespace Gameplay::InteractionActions::Dialogs {

class TutorialAction : public StagingActionBase {
public:
    explicit TutorialAction(std::shared_ptr<IStagingEnvironment> environment)
        : StagingActionBase(std::move(environment), "TutorialAction") {}

    // Authored.
    std::string m_tutorialId;

    bool isTutorial() const { return !m_tutorialId.empty(); }
    bool isCompleted() const;

    // Nothing for a completed step; else the step, then (unless cancelled) the step marked done.
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) final;
    // Editor check: the id is not empty and has no white space.
    bool ValidateTutorialId() const;

protected:
    virtual Tasks::Task<void> ExecuteAction(Tasks::CancellationToken token) = 0;
};

class PlayVideoAction final : public TutorialAction {
public:
    using TutorialAction::TutorialAction;

    std::string _videoId;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
    Tasks::Task<void> ExecuteAction(Tasks::CancellationToken token) override;
};

class ShowControlsHelperAction final : public TutorialAction {
public:
    using TutorialAction::TutorialAction;

protected:
    void OnValidate(Engine::GameObject* /*gameObject*/) override {}
    Tasks::Task<void> ExecuteAction(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::InteractionActions::Dialogs
