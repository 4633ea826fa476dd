#pragma once

#include "Core/IDisposable.h"

namespace Meta::ImageManager {

// Player pictures: download, cache, capture and upload; fourth of the six app services. Implemented by the
// image manager subsystem (ImageManager).
class IImageManager : public Core::IDisposable {};

}  // namespace Meta::ImageManager
