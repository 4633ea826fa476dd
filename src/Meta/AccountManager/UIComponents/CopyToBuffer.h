#pragma once

// Copying a value of the account screens to the clipboard with the "text_copied" toast. Main thread.

#include <chrono>
#include <string>

namespace Meta::AccountManager::UIComponents {

// How long a copied secret may stay on the clipboard.
inline constexpr std::chrono::seconds SecretClipboardLifetime{60};

// Puts text on the clipboard and shows the translation of "text_copied" for 2 s, not queued (nothing
// without a screen manager). A public value (a wallet address) is the toast's first argument. A secret
// (a phrase, a private key) is not: the toast gets an empty argument, and after SecretClipboardLifetime of
// unscaled time the clipboard is emptied when it still holds that secret from this, the latest, copy.
void CopyToBuffer(const std::string& text, bool isSecret);

}  // namespace Meta::AccountManager::UIComponents
