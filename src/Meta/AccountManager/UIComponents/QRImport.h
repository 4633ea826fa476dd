#pragma once

// What the phrase and key import screens share: their toasts and the reading of a QR code from a picture
// of the gallery. The decoded text is a secret (a phrase or a key) and is never logged. Main thread.

#include <string>
#include <utility>

#include "Tasks/Task.h"

namespace Meta::AccountManager::UIComponents::QRImport {

inline constexpr const char* ToastNoImageKey = "account/toast_no_image";
inline constexpr const char* ToastInvalidQrKey = "account/toast_invalid_qr";
inline constexpr const char* ToastCameraPermissionKey = "account/toast_camera_permission";
// How long the import toasts stay, in seconds.
inline constexpr float ToastTime = 5.0f;
inline constexpr const char* GalleryTitle = "Select an image with QR code";
inline constexpr const char* GalleryMime = "image/*";

// The translation of the term (the term itself when there is none).
std::string Translation(const std::string& term);
// The toast of the translated term for ToastTime seconds, at once; nothing without App::UIManager().
void ShowToast(const std::string& term);

enum class GalleryRead { NoPath, Unreadable, NoCode, Code };

// Logs "QRCodePicked " with the path and waits 100 ms; then loads the picture at the path at full size
// (Engine::NativeGallery), logging "Couldn't load texture from " with the path when it cannot, and decodes
// the first QR code in it. The text comes with Code only.
Tasks::Task<std::pair<GalleryRead, std::string>> ReadGalleryQRCode(std::string path);

}  // namespace Meta::AccountManager::UIComponents::QRImport
