#pragma once

namespace Gameplay::Unions {

// A token that identifies one holder keeping the alliance popups away.
class ServiceBlocker {};

}  // namespace Gameplay::Unions
