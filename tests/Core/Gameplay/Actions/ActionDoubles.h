#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Engine/GameObject.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace CoreTests::ActionsDoubles {

// Writes its name into a shared journal when it starts and when it ends; can wait frames, throw, or run a
// hook (cancel a source, say) before it ends.
class JournalAction final : public Core::Gameplay::Actions::ActionBase {
public:
    JournalAction(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name(std::move(name)), journal(std::move(journal)) {}

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override {
        journal->push_back(name);
        lastData = data;
        lastToken = token;
        for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
        if (hook) hook();
        if (throws) throw std::runtime_error(name + " failed");
        if (throwsIfCancelled) token.ThrowIfCancellationRequested();
        journal->push_back(name + " done");
    }

    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;
    int frames = 0;
    bool throws = false;
    bool throwsIfCancelled = false;
    std::function<void()> hook;
    Engine::GameObject* lastData = nullptr;
    Tasks::CancellationToken lastToken;
    int validations = 0;

protected:
    void OnValidate(Engine::GameObject* /*validatedBy*/) override { ++validations; }
};

// Steps frames until the task ends (at most `limit`), then hands it back.
template <class T, class Step>
void RunUntilDone(Tasks::Task<T>& task, Step step, int limit = 200) {
    for (int i = 0; i < limit && !task.IsCompleted(); ++i) step();
}

}  // namespace CoreTests::ActionsDoubles
