/*
 * Holds the parts of the view templates that need no template parameter: playing a sound over the
 * message bus and deferring an action by one frame.
 */
#include "Core/UI/ViewModel/BaseView.h"

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::UI::ViewModel::Detail {

namespace {

Tasks::Task<void> NextFrameThen(Tasks::CancellationToken token, std::function<void()> action) {
    co_await Tasks::NextFrame(token);
    action();
}

}  // namespace

void PlayViewSound(Media::SoundId sound) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Media::PlaySoundMessage(sound, nullptr));
}

// Hiding the owner doesn't cancel the action, which is why BaseView::SetVisible compares
// _showCount inside it.
void RunNextFrame(Engine::Component& owner, std::function<void()> action) {
    NextFrameThen(owner.DestroyCancellationToken(), std::move(action)).Forget();
}

}  // namespace Core::UI::ViewModel::Detail
