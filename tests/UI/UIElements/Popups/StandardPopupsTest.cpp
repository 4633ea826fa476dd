/*
 * Covers the common popups: the yes/no dialog, the info popup, timed toasts and the button that
 * opens an info popup. SetUp installs a translator with a few special terms and registers a view
 * builder for each id; models carry texts, flags and callbacks, and the UI manager binds them to a
 * view. Tests then read labels and active flags, press buttons or advance time. Views are reused
 * between shows, so many checks concern what a later model must overwrite or restore. Three
 * counters keep closing, no and yes apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace UITests {
namespace {

using namespace UI::UIElements::Popups;
using UI::uGUIManager::UICategory;

// Builds a text child, with a Localize beside it unless told otherwise. Without that component the
// label just holds the string written to it, which suits the toast because its model delivers
// finished text.
Engine::Text* Label(Engine::Component& owner, const std::string& name, bool localized = true) {
    auto* object =
        Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform());
    auto* text = object->AddComponent<Engine::Text>();
    if (localized) object->AddComponent<Engine::Localize>();
    return text;
}

Engine::Button* MakeButton(Engine::Component& owner, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, owner.GetGameObject()->GetTransform())
        ->AddComponent<Engine::Button>();
}

Core::UI::Generic::PopupHeaderIconView* Icons(Engine::Component& owner) {
    auto* view =
        Engine::GameObject::Create<Engine::RectTransform>("icons", owner.GetGameObject()->GetTransform())
            ->AddComponent<Core::UI::Generic::PopupHeaderIconView>();
    // Info appears twice, at 0 and 2, around a single Confirmation. A confirmation header must
    // therefore hide both Info icons, not just the first.
    for (auto type :
         {PopupHeaderIconType::Info, PopupHeaderIconType::Confirmation, PopupHeaderIconType::Info})
        view->icons.push_back(
            {type, Engine::GameObject::Create("icon", view->GetGameObject()->GetTransform())});
    return view;
}

class StandardPopupsTest : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        // Separates a term with no translation, which gives nullopt, from terms translated to a
        // space or to an empty string. Blank headers can arise in each of these ways, and the
        // tests cover them all. The toast term returns a pattern with two slots, and other terms
        // come back as T(term).
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term.empty() || term == " ") return std::nullopt;
            if (term == "blank") return std::string(" ");
            if (term == "empty") return std::string();
            if (term == "toast_item_count") return std::string("{0} x{1}");
            return "T(" + term + ")";
        });
        assets->RegisterElement<DialogPopupView>(
            "GenericDialog",
            [](DialogPopupView& view) {
                view.popupText = Label(view, "text");
                view.actionText = Label(view, "yesText");
                view.headerText = Label(view, "header");
                view.cancelButtonText = Label(view, "noText");
                view.yesButton = MakeButton(view, "yes");
                view.noButton = MakeButton(view, "no");
                view.closeButtons = {MakeButton(view, "close")};
                // The category lets a test find out whether the dialog is still filed with the
                // manager after it has been hidden.
                view.uiCategories = UICategory::General;
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<InfoPopupView>(
            "InfoPopup",
            [](InfoPopupView& view) {
                view.popupText = Label(view, "text");
                view.actionText = Label(view, "ok");
                view.headerText = Label(view, "header");
                view.popupHeaderIconView = Icons(view);
                view.content =
                    static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(
                                                            "content", view.GetGameObject()->GetTransform())
                                                            ->GetTransform());
                // The null entry after the real button means that setting the background flag must
                // skip gaps in the list.
                view.backgroundButtons = {MakeButton(view, "background"), nullptr};
            },
            Core::UI::UIElement::UiGroup::Popup);
        assets->RegisterElement<ToastPopupView>(
            "ToastPopup", [](ToastPopupView& view) { view.toastText = Label(view, "toast", false); },
            Core::UI::UIElement::UiGroup::Popup);
    }
    void TearDown() override {
        // The translator is global, so it is removed before the base fixture goes down.
        Engine::Localize::SetTranslator(nullptr);
        UIManagerFixture::TearDown();
    }

    // Gives each of the three answers its own counter, so a wrong or repeated callback shows up in
    // the numbers.
    std::shared_ptr<DialogPopupViewModel> Dialog(std::string title, bool visibleYes = true,
                                                 bool visibleNo = true) {
        return std::make_shared<DialogPopupViewModel>(
            std::move(title), "question", [this] { ++closed; }, [this] { ++noes; }, "no_term",
            [this] { ++yeses; }, "yes_term", visibleYes, visibleNo);
    }
    DialogPopupView* ShowDialog(std::shared_ptr<DialogPopupViewModel> model) {
        auto* view = ui->ViewShow<DialogPopupView, DialogPopupViewModel>("GenericDialog", std::move(model));
        Frames(1);  // the show ends and the buttons are subscribed
        return view;
    }
    static bool Active(const Engine::Ref<Engine::Text>& text) { return text->GetGameObject()->ActiveSelf(); }
    static bool Active(const Engine::Ref<Engine::Button>& button) {
        return button->GetGameObject()->ActiveSelf();
    }

    int closed = 0, noes = 0, yeses = 0;
};

TEST_F(StandardPopupsTest, SetTextWritesFinalTextOrTermAndHidesBlankStringsWhenAsked) {
    struct Case {
        const char* text;
        bool setActive;
        bool isLocalized;
        bool active;
        const char* shown;
        bool localizing;
    };
    // A localized text is final: "Hello" is written as it stands and Localize is switched off so
    // that it cannot overwrite it. Otherwise the text is a term and Localize stays on, turning
    // "greeting" into "T(greeting)". With setActive, a string that is blank, or becomes blank when
    // translated, hides the holder and leaves "old" untouched. Without setActive the same blanks
    // are written and the holder stays visible.
    const Case cases[] = {
        {"Hello", false, true, true, "Hello", false},
        {"greeting", false, false, true, "T(greeting)", true},
        {"greeting", true, false, true, "T(greeting)", true},
        {"", true, true, false, "old", true},
        {" ", true, true, false, "old", true},
        {"blank", true, false, false, "old", true},
        {"empty", true, false, false, "old", true},
        {"", false, true, true, "", false},
        {"blank", false, false, true, " ", true},
    };
    for (const auto& c : cases) {
        auto* holder = Engine::GameObject::Create<Engine::RectTransform>("holder");
        auto* text = holder->AddComponent<Engine::Text>();
        auto* localize = holder->AddComponent<Engine::Localize>();
        // Puts a known text in place, so the cases that should leave the label alone can be told
        // from those that write an empty string.
        localize->SetLiteral("old");
        Core::UI::Generic::SetPopupText(text, c.text, c.setActive, c.isLocalized);
        SCOPED_TRACE(std::string(c.text) + (c.setActive ? " setActive" : "") +
                     (c.isLocalized ? " localized" : ""));
        EXPECT_EQ(holder->ActiveSelf(), c.active);
        EXPECT_EQ(text->GetText(), c.shown);
        EXPECT_EQ(localize->Enabled(), c.localizing);
    }
    // A missing label must be accepted; the call only has to return.
    Core::UI::Generic::SetPopupText(nullptr, "x", true, true);
}

TEST_F(StandardPopupsTest, DialogHeaderDisappearsForMissingOrBlankTitles) {
    struct Case {
        std::string title;
        bool header;
    };
    // The same dialog view takes the five titles in turn. The last one shows that a header hidden
    // by the earlier blanks comes back.
    for (const auto& c : {Case{"", false}, Case{" ", false}, Case{"blank", false}, Case{"empty", false},
                          Case{"title", true}}) {
        auto* view = ShowDialog(Dialog(c.title));
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Active(view->headerText), c.header);
        // The text is compared only for a visible header, because a hidden one may still hold an
        // older string.
        if (c.header) EXPECT_EQ(view->headerText->GetText(), "T(title)");
        EXPECT_EQ(view->popupText->GetText(), "T(question)");
        EXPECT_EQ(view->actionText->GetText(), "T(yes_term)");
    }
}

// A question whose layout carries its texts (as the log-out and delete questions do) shows them for the
// model's empty texts, also after the cached view showed another question; a layout without them shows
// the empty texts and no header.
TEST_F(StandardPopupsTest, DialogEmptyTextsKeepTheLayoutsOwnTerms) {
    assets->RegisterElement<DialogPopupView>(
        "CarriedDialog",
        [](DialogPopupView& view) {
            // Gives the label a term of its own while the view is being built, as a layout with
            // fixed texts would have.
            const auto term = [&view](const char* name, const char* layoutTerm) {
                auto* text = Label(view, name);
                text->GetGameObject()->GetComponent<Engine::Localize>()->SetTerm(layoutTerm);
                return text;
            };
            view.popupText = term("text", "layout_text");
            view.actionText = term("yesText", "layout_yes");
            view.headerText = term("header", "layout_title");
            view.cancelButtonText = term("noText", "layout_no");
            view.yesButton = MakeButton(view, "yes");
            view.noButton = MakeButton(view, "no");
        },
        Core::UI::UIElement::UiGroup::Popup);
    // Four empty texts and no callbacks: the model leaves the wording entirely to the layout.
    const auto empty = [] {
        return std::make_shared<DialogPopupViewModel>("", "", nullptr, nullptr, "", nullptr, "");
    };
    struct Case {
        const char* id;
        std::shared_ptr<DialogPopupViewModel> model;
        bool header;
        const char *title, *text, *yes, *no;
    };
    // The order matters, because the "CarriedDialog" rows share one view. The first row overwrites
    // the layout's terms and the second must bring them back. The third writes final texts for
    // title and yes only, so "Final" and "Go" appear without T() while the other two fall back to
    // the layout. The fourth must restore the terms even after final text. The last row uses a
    // layout without terms, so its texts are empty and its header is hidden.
    const Case cases[] = {
        {"CarriedDialog", Dialog("title"), true, "T(title)", "T(question)", "T(yes_term)", "T(no_term)"},
        {"CarriedDialog", empty(), true, "T(layout_title)", "T(layout_text)", "T(layout_yes)",
         "T(layout_no)"},
        {"CarriedDialog",
         std::make_shared<DialogPopupViewModel>("Final", "", nullptr, nullptr, "", nullptr, "Go", true, true,
                                                PopupHeaderIconType::Info, true, false, true),
         true, "Final", "T(layout_text)", "Go", "T(layout_no)"},
        {"CarriedDialog", empty(), true, "T(layout_title)", "T(layout_text)", "T(layout_yes)",
         "T(layout_no)"},
        {"GenericDialog", empty(), false, nullptr, "", "", ""},
    };
    for (const auto& c : cases) {
        auto* view = ui->ViewShow<DialogPopupView, DialogPopupViewModel>(c.id, c.model);
        Frames(1);
        SCOPED_TRACE(std::string(c.id) + " " + c.model->title + "/" + c.model->ActionText);
        EXPECT_EQ(Active(view->headerText), c.header);
        // A null title marks the row whose header is hidden, where there is no text to compare.
        if (c.title) EXPECT_EQ(view->headerText->GetText(), c.title);
        EXPECT_EQ(view->popupText->GetText(), c.text);
        EXPECT_EQ(view->actionText->GetText(), c.yes);
        EXPECT_EQ(view->cancelButtonText->GetText(), c.no);
        // Hides the dialog before the next row, so each model goes through a complete show.
        ui->ViewHide<DialogPopupView, DialogPopupViewModel>(c.id);
        Frames(1);
    }
}

TEST_F(StandardPopupsTest, DialogShowsOnlyTheButtonsAskedForAndStillWritesTheHiddenNoText) {
    auto* view = ShowDialog(Dialog("title", true, false));
    EXPECT_TRUE(Active(view->yesButton));
    EXPECT_FALSE(Active(view->noButton));
    // The no text is written even though its button is hidden, so the label is right for the model
    // regardless of visibility.
    EXPECT_EQ(view->cancelButtonText->GetText(), "T(no_term)");
    // Showing the opposite choice on the reused view checks that a button hidden before is
    // switched on again.
    view = ShowDialog(Dialog("title", false, true));
    EXPECT_FALSE(Active(view->yesButton));
    EXPECT_TRUE(Active(view->noButton));
}

TEST_F(StandardPopupsTest, EachAnswerRunsOnlyItsCallbackOnceAndHidesTheDialogWithoutUnfilingIt) {
    for (bool yes : {true, false}) {
        // The counters belong to the fixture and both answers run in one test, so they start from
        // zero in each round.
        closed = noes = yeses = 0;
        auto model = Dialog("title");
        auto* view = ShowDialog(model);
        EXPECT_TRUE((yes ? view->yesButton : view->noButton)->Press());
        EXPECT_FALSE(view->IsVisible());
        EXPECT_EQ(yeses, yes ? 1 : 0);
        EXPECT_EQ(noes, yes ? 0 : 1);
        EXPECT_EQ(closed, 0);
        // Hiding does not take the dialog out of its category; it is still listed under General.
        EXPECT_FALSE(ui->ViewsInCategory(UICategory::General).empty());
        // After the press the model is already answered, so these three direct calls must change
        // nothing: yes and no together stay at 1 and closed stays at 0.
        model->ProcessClickYes();
        model->ProcessClickNo();
        model->ProcessClickClose();
        EXPECT_EQ(yeses + noes, 1);
        EXPECT_EQ(closed, 0);
    }
}

TEST_F(StandardPopupsTest, DialogCloseButtonRunsTheCloseCallbackButNoAnswer) {
    auto* view = ShowDialog(Dialog("title"));
    EXPECT_TRUE(view->closeButtons[0]->Press());
    // Closing is an answer of its own. It does not count as a no, even though both hide the
    // dialog.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(yeses + noes, 0);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(StandardPopupsTest, NoCurrencyDialogTakesItsFourTerms) {
    // The tag picks the constructor that brings its own four terms, so only the callbacks are
    // passed, and here they are null.
    auto model = std::make_shared<DialogPopupViewModel>(DialogPopupViewModel::NoCurrencyTexts, nullptr,
                                                        nullptr, nullptr);
    auto* view = ShowDialog(model);
    EXPECT_EQ(view->headerText->GetText(), "T(popup/dialog_no_currency_title)");
    EXPECT_EQ(view->popupText->GetText(), "T(popup/dialog_no_currency_text)");
    EXPECT_EQ(view->actionText->GetText(), "T(popup/dialog_no_currency_yes)");
    EXPECT_EQ(view->cancelButtonText->GetText(), "T(popup/dialog_no_currency_no)");
}

TEST_F(StandardPopupsTest, InfoPopupKeepsAnEmptyHeaderAndFollowsWidthIconAndBackgroundFlag) {
    for (bool closeOnBackground : {true, false}) {
        // The empty title goes with an active header, unlike in the dialog, where a blank title
        // hides it. "Final" is passed as finished text and "ok" as a term, so only the button's
        // label comes out wrapped in T().
        auto model = std::make_shared<InfoPopupViewModel>("", "Final", nullptr, "ok",
                                                          PopupHeaderIconType::Confirmation, true, true,
                                                          false, 640, closeOnBackground);
        auto* view = ui->ViewShow<InfoPopupView, InfoPopupViewModel>("InfoPopup", model);
        EXPECT_TRUE(Active(view->headerText));
        EXPECT_EQ(view->headerText->GetText(), "");
        EXPECT_EQ(view->popupText->GetText(), "Final");
        EXPECT_EQ(view->actionText->GetText(), "T(ok)");
        // The width given to the model, 640, must reach the content rectangle.
        EXPECT_FLOAT_EQ(view->content->GetRect().width, 640.0f);
        const auto& icons = view->popupHeaderIconView->icons;
        EXPECT_FALSE(icons[0].Icon->ActiveSelf());
        EXPECT_TRUE(icons[1].Icon->ActiveSelf());
        EXPECT_FALSE(icons[2].Icon->ActiveSelf());
        // The second round shows the same popup with the flag off, so the background button must
        // be switched off again after having been on.
        EXPECT_EQ(view->backgroundButtons[0]->Interactable(), closeOnBackground);
    }
}

TEST_F(StandardPopupsTest, ComingSoonShowsTheInfoPopupWithItsTerms) {
    ui->ViewSoon();
    // Fetches the popup that ViewSoon has just shown. The assertion below ends the test if there
    // is none, since the later lines dereference it.
    auto* view = ui->GetUiElement<InfoPopupView>("InfoPopup", false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->headerText->GetText(), "T(popup/coming_soon_popup_title)");
    EXPECT_EQ(view->popupText->GetText(), "T(popup/coming_soon_popup_text)");
    EXPECT_EQ(view->actionText->GetText(), "T(popup/coming_soon_popup_ok)");
    EXPECT_TRUE(view->popupHeaderIconView->icons[0].Icon->ActiveSelf());
    // No width is passed by the test; 1000 is what the coming-soon popup brings along, together
    // with the Info icon and a background that closes it.
    EXPECT_FLOAT_EQ(view->content->GetRect().width, 1000.0f);
    EXPECT_TRUE(view->backgroundButtons[0]->Interactable());
}

TEST_F(StandardPopupsTest, ToastClosesAtTheFirstWholeSecondAfterItsTimeAndNeverBlocks) {
    struct Case {
        float time;
        int closesAfterTenths;
    };
    // The countdown moves in whole seconds, so 2.5 s closes at 3 s, or 30 tenths, while 2.0 and
    // 1.0 close exactly on time.
    for (const auto& c : {Case{2.0f, 20}, Case{2.5f, 30}, Case{1.0f, 10}}) {
        SCOPED_TRACE(c.time);
        ui->ViewToast(std::make_shared<ToastPopupViewModel>("Saved", c.time), false);
        auto* view = ui->GetUiElement<ToastPopupView>("ToastPopup", false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->toastText->GetText(), "Saved");
        EXPECT_FALSE(ui->IsInputBlockedByUI());
        // Stops two tenths before the expected moment, and the four frames further down end two
        // tenths after it. For 2.5 s that means open at 2.8 s, past its own time, and closed at
        // 3.2 s.
        Frames(c.closesAfterTenths - 2, 0.1f);
        EXPECT_TRUE(view->IsVisible());
        Frames(4, 0.1f);
        EXPECT_FALSE(view->IsVisible());
    }
}

TEST_F(StandardPopupsTest, ASecondToastReusesTheViewAndRestartsTheCountdown) {
    ui->ViewToast(std::make_shared<ToastPopupViewModel>("first", 2.0f), false);
    Frames(15, 0.1f);
    // The second toast arrives at 1.5 s, while the first still has half a second left. It takes
    // over the view, and its own two seconds start now.
    ui->ViewToast(std::make_shared<ToastPopupViewModel>("second", 2.0f), false);
    auto* view = ui->GetUiElement<ToastPopupView>("ToastPopup", false);
    EXPECT_EQ(view->toastText->GetText(), "second");
    // This is 1.7 s into the second toast, well past the 2 s at which the first would have closed.
    // Five more frames bring it to 2.2 s and it closes.
    Frames(17, 0.1f);  // 3.2 s after the first
    EXPECT_TRUE(view->IsVisible());
    Frames(5, 0.1f);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(StandardPopupsTest, QueuedToastsFollowEachOtherThroughTheQueue) {
    ui->ViewToast(std::make_shared<ToastPopupViewModel>("first", 1.0f), true);
    auto* view = ui->GetUiElement<ToastPopupView>("ToastPopup", false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    // The queue is busy, so the second toast has to wait and the view keeps the first text, unlike
    // the unqueued toasts, which replace each other at once.
    ui->ViewToast(std::make_shared<ToastPopupViewModel>("second", 1.0f), true);
    EXPECT_EQ(view->toastText->GetText(), "first");
    // Reaches 1.04 s, just after the first toast's one second. The next eight frames end at 1.2 s,
    // by which time the gap is over and the second is showing.
    Frames(52, 0.02f);  // the first has closed, the gap is running
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(view->toastText->GetText(), "first");
    Frames(8, 0.02f);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->toastText->GetText(), "second");
}

TEST_F(StandardPopupsTest, ItemCountToastUsesTheTranslationCurrentAtConstruction) {
    // The pattern "{0} x{1}" is filled in while the model is being constructed: the name goes into
    // the first slot and the amount 2.5 into the second.
    ToastPopupViewModel toast("Blood", 2.5, 2.0f);
    EXPECT_EQ(toast.LocalizedToastText, "Blood x2.5");
    // Swapping the translator afterwards leaves the finished text alone, while the two static
    // functions look up their terms on each call and so return the new pattern with its slot
    // unfilled.
    Engine::Localize::SetTranslator(
        [](const std::string&) -> std::optional<std::string> { return "changed {0}"; });
    EXPECT_EQ(toast.LocalizedToastText, "Blood x2.5");
    EXPECT_EQ(ToastPopupViewModel::ItemCountLocalization(), "changed {0}");
    EXPECT_EQ(ToastPopupViewModel::CopiedLocalization(), "changed {0}");
}

TEST_F(StandardPopupsTest, OpenInfoPopupButtonShowsItsTerms) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("open");
    auto* button = object->AddComponent<Engine::Button>();
    // The opener sits on the same object as the button and reacts to its press. Its texts are
    // assigned after it was added, so they have to be read when the press comes, not earlier.
    auto* opener = object->AddComponent<OpenInfoPopupButton>();
    opener->popupTitle = "t";
    opener->popupText = "x";
    opener->popupButton = "b";
    // Ends the test if the press was not accepted, since no popup could be expected then.
    ASSERT_TRUE(button->Press());
    auto* view = ui->GetUiElement<InfoPopupView>("InfoPopup", false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerText->GetText(), "T(t)");
    EXPECT_EQ(view->popupText->GetText(), "T(x)");
    EXPECT_EQ(view->actionText->GetText(), "T(b)");
}

}  // namespace
}  // namespace UITests
