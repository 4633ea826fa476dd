#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Services::Analytics {

// The one door through which features report analytics events; first of the six app services (App
// registers it under this interface). Implemented by the analytics subsystem (AnalyticManager).
class IAnalyticManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {};

}  // namespace Services::Analytics
