/*
 * Gives the tour panel template its links to the UI manager, the application and the log, keeping
 * their includes out of the template's header.
 */
#include "Gameplay/Tutorial/UI/TutorialPanel.h"

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Tutorial::UI::Detail {

Engine::Transform* ScreenAreaRoot(Engine::Transform* transform) {
    auto* screen = ::UI::uGUIManager::UIManager::RootUIElement(transform);
    // Null also when the outermost element has no parent; Play then leaves transformToMove under
    // its present parent.
    return screen != nullptr ? screen->GetTransform()->Parent() : nullptr;
}

void LogCloseFailure(const std::exception_ptr& error) {
    std::string message;
    try {
        // An exception_ptr can be read only by rethrowing it; what is not a std::exception carries
        // no message and gets the fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
        message = "unknown error";
    }
    Engine::Debug::LogError("CloseTutorial catch exception " + message);
}

void LogNullHighlight(const std::string& panel, const std::string& step) {
    Engine::Debug::LogError(Engine::Format("TransformsToHighlight is null on {0}:{1}", panel, step));
}

Tasks::CancellationToken LifetimeToken() {
    return ::Core::App::AppCancelationToken();
}

}  // namespace Gameplay::Tutorial::UI::Detail
