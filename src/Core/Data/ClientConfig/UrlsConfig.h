/*
 * Keeps a flat set of link strings and one visitor, Fields, that pairs each of them with its name.
 * Lookup by name rests on that visitor: GetAttribute walks it and compares the names, so there is
 * no separate table to keep in step. Equality is generated from the members themselves and does
 * not go through Fields.
 */
#pragma once

#include <string>

namespace Core::Data::ClientConfig {

// The web links (client configuration "urls"), one per field; screens and text links name them by field name.
struct UrlsConfig {
    // Starts empty, as do the other links. GetAttribute returns an empty link like any other value
    // and throws just for an unknown name, so a caller that needs a usable link has to test for
    // empty.
    std::string Blockchain;
    std::string BlockchainWallet;
    std::string PrivacyPolicy;
    std::string PlayToEarnBasics;
    std::string Share;
    std::string TermsOfUse;
    std::string TermsOfUseGooglePlay;
    std::string TermsOfUseAppStore;
    std::string NetworkWeb;
    std::string NetworkTelegram;
    std::string NetworkInstagram;
    std::string NetworkTokTok;
    std::string NetworkYoutube;
    std::string NetworkX;
    std::string NetworkDiscord;
    std::string ThanksTelegram;
    std::string PromoTelegram;
    std::string PromoX;
    std::string PromoDiscord;
    std::string PromoYoutube;
    std::string SubscriptionGooglePlay;
    std::string SubscriptionAppStore;
    std::string TokenCoinmarket;
    std::string TokenCoinGecko;
    std::string TokenBlockchain;
    std::string PromoGateExchange;
    // The spelling of this name is repeated as the string in Fields and is what GetAttribute
    // matches, so correcting it in one place alone breaks lookups.
    std::string PromoGateExchangeRegistred;
    std::string PromoMexcExchange;
    std::string PromoMexcExchangeRegistred;
    std::string TopUpGateIO;
    std::string TopUpMexc;
    std::string TopUpPancake;
    std::string ZylVipFaq;
    std::string NftStoreBase;
    std::string NftStore;
    std::string RivuruvStoreBase;
    std::string RivuruvStore;
    std::string ContractNft;
    std::string ContractNftEarn;
    std::string ContractZyl;
    std::string BuyNftEarn;

    // The link in the field named name (matched exactly); std::out_of_range for a name that is no field.
    const std::string& GetAttribute(const std::string& name) const;

    // Self is deduced, so one list serves a const record, as in GetAttribute, and a mutable one
    // whose fields a visitor fills. A new link needs a line here as well as a member; without it
    // GetAttribute throws for that name.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        // The visitor cannot stop the walk: for "Share" the match comes on the fifth call, and the
        // remaining fields are still visited.
        visit("Blockchain", self.Blockchain);
        visit("BlockchainWallet", self.BlockchainWallet);
        visit("PrivacyPolicy", self.PrivacyPolicy);
        visit("PlayToEarnBasics", self.PlayToEarnBasics);
        visit("Share", self.Share);
        visit("TermsOfUse", self.TermsOfUse);
        visit("TermsOfUseGooglePlay", self.TermsOfUseGooglePlay);
        visit("TermsOfUseAppStore", self.TermsOfUseAppStore);
        visit("NetworkWeb", self.NetworkWeb);
        visit("NetworkTelegram", self.NetworkTelegram);
        visit("NetworkInstagram", self.NetworkInstagram);
        visit("NetworkTokTok", self.NetworkTokTok);
        visit("NetworkYoutube", self.NetworkYoutube);
        visit("NetworkX", self.NetworkX);
        visit("NetworkDiscord", self.NetworkDiscord);
        visit("ThanksTelegram", self.ThanksTelegram);
        visit("PromoTelegram", self.PromoTelegram);
        visit("PromoX", self.PromoX);
        visit("PromoDiscord", self.PromoDiscord);
        visit("PromoYoutube", self.PromoYoutube);
        visit("SubscriptionGooglePlay", self.SubscriptionGooglePlay);
        visit("SubscriptionAppStore", self.SubscriptionAppStore);
        visit("TokenCoinmarket", self.TokenCoinmarket);
        visit("TokenCoinGecko", self.TokenCoinGecko);
        visit("TokenBlockchain", self.TokenBlockchain);
        visit("PromoGateExchange", self.PromoGateExchange);
        visit("PromoGateExchangeRegistred", self.PromoGateExchangeRegistred);
        visit("PromoMexcExchange", self.PromoMexcExchange);
        visit("PromoMexcExchangeRegistred", self.PromoMexcExchangeRegistred);
        visit("TopUpGateIO", self.TopUpGateIO);
        visit("TopUpMexc", self.TopUpMexc);
        visit("TopUpPancake", self.TopUpPancake);
        visit("ZylVipFaq", self.ZylVipFaq);
        visit("NftStoreBase", self.NftStoreBase);
        visit("NftStore", self.NftStore);
        visit("RivuruvStoreBase", self.RivuruvStoreBase);
        visit("RivuruvStore", self.RivuruvStore);
        visit("ContractNft", self.ContractNft);
        visit("ContractNftEarn", self.ContractNftEarn);
        visit("ContractZyl", self.ContractZyl);
        visit("BuyNftEarn", self.BuyNftEarn);
    }
    // Compares the members in declaration order, so a link left out of Fields would still count
    // here.
    friend bool operator==(const UrlsConfig&, const UrlsConfig&) = default;
};

}  // namespace Core::Data::ClientConfig
