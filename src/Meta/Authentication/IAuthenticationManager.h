#pragma once

#include "Core/IDisposable.h"

namespace Meta::Authentication {

// Every way an account can sign in; last of the six app services. Implemented by the account subsystem
// (AuthenticationManager).
class IAuthenticationManager : public Core::IDisposable {};

}  // namespace Meta::Authentication
