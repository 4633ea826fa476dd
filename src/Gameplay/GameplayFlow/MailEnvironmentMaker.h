#pragma once

#include <functional>
#include <memory>

namespace Gameplay::Mail {
class IMailEnvironment;
}

namespace Gameplay::GameplayFlow {

// Test tooling: the server calls and screens that the gameplay services' mail service is made with; an empty
// maker (the default): the app's.
using MailEnvironmentMaker = std::function<std::shared_ptr<Mail::IMailEnvironment>()>;
void SetMailEnvironmentMaker(MailEnvironmentMaker maker);

}  // namespace Gameplay::GameplayFlow
