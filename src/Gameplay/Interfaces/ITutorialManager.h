#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/Interfaces/ITutorialAction.h"
#include "Gameplay/Interfaces/TutorialType.h"
#include "Tasks/Task.h"

namespace Gameplay::Tutorial {

// The one-time tutorials shown on top of the game: played one after another, each remembered by a global
// dialog variable of its id. A gameplay service made by the gameplay services initializer; implemented by
// `TutorialManager`. Main thread. The bodies here answer as a manager without tutorials does (doubles
// override what they need).
class ITutorialManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Whether requests are accepted.
    virtual bool IsActive() const { return false; }
    virtual void SetActive(bool /*value*/) {}
    // True from the start of the first tutorial of a queue run until the run has ended.
    virtual bool IsPlayingAnyTutorial() const { return false; }

    // Asks for the tutorial of that kind; true when it was accepted (a caller that starts a queue run
    // completes when the run has ended). Throws std::out_of_range for a kind that is asked for by id.
    virtual Tasks::Task<bool> TryShow(TutorialType /*type*/, std::function<void()> /*callback*/,
                                      bool /*force*/) {
        co_return false;
    }
    // Asks for action under that id; true when it was accepted. A tutorial already marked is accepted
    // again only with force; one playing or waiting under the same id is not.
    virtual Tasks::Task<bool> TryShowTutorialAction(const std::string& /*tutorialId*/,
                                                    std::shared_ptr<ITutorialAction> /*tutorialAction*/,
                                                    bool /*force*/) {
        co_return false;
    }
    // The same with the action given as a function that plays it.
    virtual Tasks::Task<bool> TryShowTutorialAction(const std::string& /*tutorialId*/,
                                                    std::function<Tasks::Task<void>()> /*action*/,
                                                    bool /*force*/) {
        co_return false;
    }
    // True when the global dialog variable of that id holds 1; false when unset (and without dialogs).
    virtual bool GetGlobalVariable(const std::string& /*id*/) const { return false; }
    // Stores marks through the dialog variables: true is 1, false 0. The server keeps them; until it has
    // accepted them GetGlobalVariable answers with the old value.
    virtual void SetGlobalVariable(const std::string& /*id*/, bool /*value*/) {}
    virtual void SetGlobalVariable(const std::string& id, int value) { SetGlobalVariables({id}, value); }
    virtual void SetGlobalVariables(const std::vector<std::string>& /*ids*/, int /*value*/) {}
};

}  // namespace Gameplay::Tutorial
