#pragma once

// The prefabs of the client's screens, built in code: each registered with the asset system as the prefab
// factory of the same name as the screen's id, which the screen's catalogue entry names ("factory"). The
// id tables of the module configurations (assets/config) map the ids to the entries' GUIDs, so that
// UIManager::ViewShow(id, ...) makes them through the assets manager. Main thread.

#include <string>
#include <vector>

namespace UI::uGUIManager {

class ViewPrefabs {
public:
    // Registers every factory with Engine::Addressables::AddressableAssets (again: a later registration
    // replaces the earlier one), and those of the pooled floating numbers. The screen manager does it when
    // it is made.
    static void Register();
    // The screen ids, each the name of its factory, in registration order.
    static std::vector<std::string> Ids();
};

}  // namespace UI::uGUIManager
