/*
 * Copying writes the text to the clipboard first, so it succeeds even without a screen manager,
 * and then shows the toast. For a secret it also starts a detached timer, which shares a counter
 * with later copies.
 */
#include "Meta/AccountManager/UIComponents/CopyToBuffer.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "Core/App.h"
#include "Engine/Clipboard.h"
#include "Engine/Format.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents {

namespace {

constexpr float CopiedToastSeconds = 2.0f;

// Counts the secret copies, so that only the latest one clears the clipboard.
std::uint64_t secretCopies = 0;

// Both parameters are taken by value, because the coroutine outlives the CopyToBuffer call whose
// text is only a reference.
Tasks::Task<void> ClearSecretLater(std::string secret, std::uint64_t copy) {
    co_await Tasks::Delay(SecretClipboardLifetime, Tasks::DelayType::UnscaledDeltaTime);
    // The number guards a repeated secret: copied as 1 and again as 2, it would match the text
    // when timer 1 ends, but 1 != 2 leaves it its full time. The text check spares anything else
    // copied since.
    if (copy == secretCopies && Engine::Clipboard::Text() == secret)
        Engine::Clipboard::SetText(std::string());
}

}  // namespace

void CopyToBuffer(const std::string& text, bool isSecret) {
    Engine::Clipboard::SetText(text);
    if (isSecret) ClearSecretLater(text, ++secretCopies).Forget();
    const std::string shown = isSecret ? std::string() : text;
    if (auto ui = Core::App::UIManager()) {
        using ::UI::UIElements::Popups::ToastPopupViewModel;
        ui->ViewToast(
            std::make_shared<ToastPopupViewModel>(
                Engine::Format(ToastPopupViewModel::CopiedLocalization(), shown), CopiedToastSeconds),
            false);
    }
}

}  // namespace Meta::AccountManager::UIComponents
