#pragma once

#include "Core/IDisposable.h"

namespace Services::Logger {

// The kept log and its upload; third of the six app services. Implemented by the logger subsystem
// (LogManager).
class ILogManager : public Core::IDisposable {};

}  // namespace Services::Logger
