#pragma once

// The built-in world that the headless client and the tests play: the scenes and the triggers object of
// the story location and of the online rooms' locations, and the visuals of its actors (the player's
// character among them), registered under the keys that the addressable catalogue and the location module
// configuration name. Location1's are world files (assets/world); the player's character is completed with
// what needs the app's services, and the leaderboard stand is added to the props. The actors of a location
// come from the configuration root's static records through the gameplay runtime.

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/NavMesh.h"

namespace Gameplay::Location::World {

// Marks the object that holds a location's triggers; the location runtime adds its own components there.
class LocationTriggers final : public Engine::Component {
public:
    std::string locationId;
};

// The flat floor of a built-in scene: the top of the object's box collider, walkable for the player and
// for the other actors (its navigation meshes are in use while the object lives).
class LocationGround final : public Engine::Component {
public:
    // Authored: a floor of that half size is built on Awake (none while it is 0).
    float halfSize = 0.0f;
    float topOffset = 0.0f;

    // A square floor of that half size whose top face is at the object's height plus topOffset.
    void Build(float halfSize, float topOffset);

protected:
    void Awake() override {
        if (halfSize > 0.0f) Build(halfSize, topOffset);
    }

private:
    Engine::NavMeshDataInstance _navMesh;
    Engine::NavMeshDataInstance _npcNavMesh;
};

class LocationWorld {
public:
    // The scene names, also the catalogue addresses of the scene entries.
    static constexpr const char* StoryMainScene = "location1_main";
    static constexpr const char* StoryPropsScene = "location1_props";
    // The prefab factory of the story location's triggers object.
    static constexpr const char* StoryTriggersFactory = "location1_triggers";
    // The online rooms' locations: one scene each (its spawn points are the room's), and their triggers.
    static constexpr const char* ArenaMainScene = "location_arena_main";
    static constexpr const char* ArenaTriggersFactory = "location_arena_triggers";
    static constexpr const char* KovenMainScene = "location_koven_main";
    static constexpr const char* KovenTriggersFactory = "location_koven_triggers";
    // The prefab factories of the actors' visuals.
    static constexpr const char* PlayerCharacterFactory = "player_character";
    static constexpr const char* PeasantFactory = "victim_peasant";
    static constexpr const char* AltarFactory = "action_point_altar";
    static constexpr const char* HunterFactory = "enemy_hunter";
    static constexpr const char* ElderFactory = "npc_elder";
    // Where the story location's triggers file places its sun patch, which burns a vampire standing in it.
    static constexpr Engine::Vector3 SunPatchPosition{-12.0f, 0.0f, 10.0f};
    // The story location's shading settings (a world file).
    static constexpr const char* StoryShadingPrefab = "location1_shading";
    // The misty hollow off the road (placed by the props scene's file): its mist rises and the sense button
    // nudges the player.
    static constexpr const char* HollowName = "Hollow";
    // The lair's coffin building in the story location.
    static constexpr const char* LairCoffinFactory = "lair_coffin";

    // Registers the scene builders and prefab factories (again: replaced, harmless). The enemies' actions
    // work in the running app's play session (AppLocationActionsEnvironment).
    static void Register();
    static std::vector<std::string> SceneNames();
};

}  // namespace Gameplay::Location::World
