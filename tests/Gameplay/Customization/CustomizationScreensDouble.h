/*
 * Stands in for the services the customization screens call, keeping its state in plain public
 * members that a test fills before a screen runs and reads afterwards. Prices, looks and sects are
 * handed out from those fields, while calls that would show or send something append to a vector
 * or raise a counter. The screens double owns one price button double, whose holding check and
 * removal work on the same inventory map, so a payment changes what the next check sees.
 */
#pragma once

// The client around the customization popup and the sect screens: prices from the given static data, the
// given stored look and enabled sects; events, shown popups and messages are recorded; the price button
// pays from an in-memory inventory and records its dialogs and shop openings.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Format.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Customization/UI/ButtonWithPrice.h"
#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Tasks/TaskCompletionSource.h"

namespace CustomizationTests {

class PriceButtonDouble final : public Gameplay::Customization::UI::IButtonWithPriceEnvironment {
public:
    std::map<std::string, std::int64_t> inventory;
    std::vector<std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel>> dialogs;
    int shops = 0;

    bool HoldsItems(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        // Looking up an id the test never stocked inserts it with a count of 0, so a positive
        // price in it is refused. An empty price list counts as held.
        for (const auto& item : items)
            if (inventory[item.Id()] < item.Count()) return false;
        return true;
    }
    void RemoveItems(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        // Takes the count without checking it: a stock of 5 less a price of 7 leaves -2, so
        // HoldsItems has to be asked first.
        for (const auto& item : items) inventory[item.Id()] -= item.Count();
    }
    void ShowDialog(std::shared_ptr<UI::UIElements::Popups::DialogPopupViewModel> dialog) override {
        dialogs.push_back(std::move(dialog));
    }
    void OpenShop(Gameplay::Shop::ShopWindowRequest) override { ++shops; }
};

class CustomizationScreensDouble final
    : public Gameplay::Customization::UI::ICustomizationScreensEnvironment {
public:
    std::shared_ptr<GameShared::Static::Statics> statics;
    std::vector<GameShared::User::Data::CustomizationData> stored;
    std::vector<std::shared_ptr<Gameplay::Customization::SectConfig>> sects;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<Gameplay::Customization::UI::SectInfoPopupViewModel>> sectInfos;
    std::vector<std::string> messages;
    std::map<std::string, std::string> translations;
    int rateUs = 0;
    // Null lets RateUsIfNeededAsync finish without waiting; a source set here holds the caller
    // until the test completes it.
    std::shared_ptr<Tasks::TaskCompletionSource<>> rateUsPrompt;
    std::shared_ptr<PriceButtonDouble> priceButton = std::make_shared<PriceButtonDouble>();

    // A borrowed pointer: null until the test sets statics, and valid while that shared object
    // lives.
    const GameShared::Static::Statics* Statics() override { return statics.get(); }
    std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() override { return stored; }
    std::vector<std::shared_ptr<Gameplay::Customization::SectConfig>> AvailableSects() override {
        return sects;
    }
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        // Builds one line in the form "event first=1 second=2", with the parameters in the order
        // the container yields them, so a test can compare whole strings.
        std::string line = Services::Analytics::GetEventName(eventId);
        for (const auto& [id, value] : parameters)
            line +=
                " " + Services::Analytics::GetParameterName(id) + "=" + Services::Analytics::ValueText(value);
        events.push_back(line);
    }
    const Engine::Camera* UICamera() override { return nullptr; }
    void ShowSectInfo(std::shared_ptr<Gameplay::Customization::UI::SectInfoPopupViewModel> model) override {
        sectInfos.push_back(std::move(model));
    }
    std::string Translate(const std::string& term) override {
        // A term without a translation comes back unchanged, so tests can compare raw keys.
        const auto found = translations.find(term);
        return found == translations.end() ? term : found->second;
    }
    Tasks::Task<void> RateUsIfNeededAsync() override {
        // Counted before the wait, so a test sees the call while the prompt is still open.
        ++rateUs;
        // A prompt the player has not answered yet.
        if (rateUsPrompt) co_await rateUsPrompt->Task();
    }
    void SendColorCustomizationShown(bool afterShow) override {
        messages.push_back(afterShow ? "AfterShow" : "OnShow");
    }
    std::shared_ptr<Gameplay::Customization::UI::IButtonWithPriceEnvironment> PriceButton() override {
        return priceButton;
    }
};

}  // namespace CustomizationTests
