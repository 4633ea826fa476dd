/*
 * Value records describing asset bundles, nested from the whole configuration down to one bundle
 * with its addresses. Each record lists its members through a static Fields template, passing a
 * JSON key and a reference to a visitor; the client configuration reader supplies a visitor that
 * fills the members and descends into the nested lists. A member left out of Fields keeps its
 * default whatever the document says.
 */
#pragma once

#include <string>
#include <vector>

namespace Core::Data::ClientConfig {

struct AddressableInfoConfig {
    std::string BundleId;
    // The key has this same spelling. Changing one string alone would leave the list empty without
    // an error, since unmatched keys are skipped.
    std::vector<std::string> Adresses;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("BundleId", self.BundleId);
        visit("Adresses", self.Adresses);
    }
    friend bool operator==(const AddressableInfoConfig&, const AddressableInfoConfig&) = default;
};

struct AddressablesSceneConfig {
    std::string LocationId;
    std::vector<AddressableInfoConfig> Bundles;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("LocationId", self.LocationId);
        visit("Bundles", self.Bundles);
    }
    friend bool operator==(const AddressablesSceneConfig&, const AddressablesSceneConfig&) = default;
};

struct AddressablesLocationConfig {
    std::string LocationId;
    // Both flags stay off unless the document turns them on.
    bool LoadClansBundle = false;
    bool LoadActorsBundle = false;
    std::vector<AddressableInfoConfig> Bundles;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("LocationId", self.LocationId);
        visit("LoadClansBundle", self.LoadClansBundle);
        visit("LoadActorsBundle", self.LoadActorsBundle);
        visit("Bundles", self.Bundles);
    }
    friend bool operator==(const AddressablesLocationConfig&, const AddressablesLocationConfig&) = default;
};

// The asset system's bundles: the client configuration "addressables", or the build's own.
struct AddressablesConfig {
    std::string RemoteUrl;
    std::vector<AddressableInfoConfig> GeneralBundles;
    std::vector<AddressableInfoConfig> ClanBundles;
    std::vector<AddressableInfoConfig> ActorBundles;
    std::vector<AddressablesSceneConfig> Scenes;
    std::vector<AddressablesLocationConfig> Locations;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("RemoteUrl", self.RemoteUrl);
        visit("GeneralBundles", self.GeneralBundles);
        visit("ClanBundles", self.ClanBundles);
        visit("ActorBundles", self.ActorBundles);
        visit("Scenes", self.Scenes);
        visit("Locations", self.Locations);
    }
    // Lists compare element by element in order, so the same bundles in another order make two
    // configurations unequal.
    friend bool operator==(const AddressablesConfig&, const AddressablesConfig&) = default;
};

}  // namespace Core::Data::ClientConfig
