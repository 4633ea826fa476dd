#pragma once

#include <memory>

namespace Core {
class App;
namespace Data::GlobalConfig {
class GlobalConfig;
}
}  // namespace Core

namespace Core::AppFlow {

// The objects of the start scene that the application flow relies on: the "App" object with the
// application root (given config), the UI canvas and its event system, its audio manager, and the inactive
// "Intro" object, which the start-up shows before the assets manager exists. Returns the root. Main thread.
App* BuildStartScene(std::shared_ptr<Data::GlobalConfig::GlobalConfig> config);

}  // namespace Core::AppFlow
