#pragma once

// The item descriptions of the running app: the assets the catalogue's item entries name, and the app's
// item storages as where the inventory, the item pairs and the item views look them up. Main thread.

#include <filesystem>

namespace Core {
class App;
}

namespace Gameplay::Items {

// One asset factory per record of the descriptions file (relative to the assets folder), named
// "InventoryItemVisualConfig/<id>" as the catalogue's entries of type InventoryItemVisualConfig name them.
// Engine::DataFileError naming the file and the field for a malformed file or an unknown "type".
void RegisterInventoryItemAssets(const std::filesystem::path& relative = "config/inventory_items.json");

// The factory "BattleSkillVisualMapping" of the skills' battle looks in the descriptions file (relative to
// the assets folder): one visual per record of "visuals" ("id", optional "name" and "description" terms and
// "icon"), found through the skill records of the app's static data at each lookup.
// Engine::DataFileError naming the file and the field for a malformed file.
void RegisterSkillVisualMapping(const std::filesystem::path& relative = "config/skill_visuals.json");

// The factory "QuestIconsMap" of the quest icons in the icons file (relative to the assets folder): one entry
// per record of "visuals" ("key", the quests' visual key, and "icon", the sprite's name).
// Engine::DataFileError naming the file and the field for a malformed file or a record without its key.
void RegisterQuestIconsMap(const std::filesystem::path& relative = "config/quest_icons.json");

// The factory "TemplateInteractions" of the interact buttons' templates in the file (relative to the assets
// folder): one template per record of "templates" ("id", "icon" the sprite's name, "button" the button
// asset's id, "sound" a sound id). Engine::DataFileError naming the file and the field for a malformed file,
// a record without its button or two records of one id.
void RegisterTemplateInteractions(
    const std::filesystem::path& relative = "config/interaction_templates.json");

// When the app's configuration has item storages: registers the item, skill-look, quest-icon and
// interact-button assets and installs those storages (ItemStoragesVisualStorage) until the app is destroyed.
// Without item storages nothing changes.
void JoinItemVisualsToApp(Core::App& app);

}  // namespace Gameplay::Items
