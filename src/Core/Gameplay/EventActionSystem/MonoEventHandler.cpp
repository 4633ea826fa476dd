/*
 * Each by-name request starts the derived class's by-id operation and hands its task to one shared
 * coroutine, which waits for the result and logs a miss.
 */
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"

#include <utility>

#include "Engine/Animator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::EventActionSystem {

namespace {

// The strings are taken by value because the coroutine may resume after the caller's references
// have ended.
Tasks::Task<void> LogWhenNotFound(Tasks::Task<bool> found, std::string objectName, std::string operation,
                                  std::string name) {
    // A failure is rethrown here and skips the log line, so an entry that was found but failed is
    // not reported as not found.
    const bool wasFound = co_await std::move(found);
    if (!wasFound) Engine::Debug::LogError("[" + objectName + " " + operation + "] " + name + " not found");
}

}  // namespace

void MonoEventHandler::FireEvent(const std::string& eventId) {
    // The object's name is copied before the wait, so logging later does not touch the component.
    LogWhenNotFound(FireEventById(Engine::Animator::StringToHash(eventId)), GetGameObject()->Name(),
                    "FireEvent", eventId)
        .Forget();
}

void MonoEventHandler::VFX(const std::string& vfxId) {
    LogWhenNotFound(VFXById(Engine::Animator::StringToHash(vfxId)), GetGameObject()->Name(), "VFX", vfxId)
        .Forget();
}

void MonoEventHandler::SFX(const std::string& sfxId) {
    LogWhenNotFound(SFXById(Engine::Animator::StringToHash(sfxId)), GetGameObject()->Name(), "SFX", sfxId)
        .Forget();
}

void MonoEventHandler::PlayAnimation(const std::string& animationId) {
    LogWhenNotFound(PlayAnimationById(Engine::Animator::StringToHash(animationId)), GetGameObject()->Name(),
                    "PlayAnimation", animationId)
        .Forget();
}

}  // namespace Core::Gameplay::EventActionSystem
