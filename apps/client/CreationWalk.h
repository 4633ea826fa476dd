#pragma once

// With --play, the character creation as a player goes through it, one answer per showing of a screen:
// - the clan screen: the carousel's entry of the first free clan is tapped, the starting equipment the
//   screen lists for it read ("Client sees the clan's equipment" and the pieces' ids), and the clan applied
//   ("Client chooses the clan <id>");
// - the name screen: a random name is typed and confirmed once the server accepted it ("Client names the
//   character <name>");
// - the sect screen: the list's entry of the first enabled sect whose price the player holds is tapped and
//   the choice confirmed ("Client chooses the sect <id>"), and the confirmation that the price button asks
//   is answered yes;
// - the body and clothes editors (of the body stage and of a later change of the look): in each
//   sub-category the first offered choice other than the current one and other than a free colour or shape
//   is tapped ("Client picks <modifier> for <customization>"), then the confirm button, which walks on to
//   the next sub-category and at last asks; its confirmation is answered yes ("Client confirms the look in
//   GenericDialog");
// - the reveal of a stage's added looks: its confirm button once the reveal has ended ("Client confirms the
//   reveal");
// - the popup after each stage is closed ("Client closes ClanSelectionCompletePopupView", "Client closes
//   SectSelectionCompletePopupView"), and the rate-us prompt that closing brings up the first time is
//   closed unrated ("Client closes RateUsPopupView").

#include <set>
#include <string>

#include "Engine/Component.h"

namespace Gameplay::Customization::UI {
class SectSelectPopupView;
class CustomizationPopupView;
}  // namespace Gameplay::Customization::UI
namespace Gameplay::Customization::Window {
class ClanSelectPopupView;
class NameEnterPopupView;
}  // namespace Gameplay::Customization::Window

namespace ClientProgram {

class CreationWalk final : public Engine::Component {
protected:
    void Update() override;

private:
    static bool ChooseClan(Gameplay::Customization::Window::ClanSelectPopupView& popup);
    static bool EnterName(Gameplay::Customization::Window::NameEnterPopupView& popup);
    static bool ChooseSect(Gameplay::Customization::UI::SectSelectPopupView& popup);
    // The confirmation of the sect screen's price button, told by its title.
    bool ConfirmSect(Gameplay::Customization::UI::SectSelectPopupView& popup);

    // One editor showing: the sub-categories already picked in, the one confirm was pressed in.
    struct EditorWalk {
        std::set<std::string> picked;
        std::string pressedIn;
        bool confirmed = false;
    };
    static void WalkEditor(Gameplay::Customization::UI::CustomizationPopupView* popup, EditorWalk& walk);

    EditorWalk _bodyEditor;
    EditorWalk _clothesEditor;
    bool _revealConfirmed = false;
    bool _clanChosen = false;
    bool _named = false;
    bool _sectChosen = false;
    bool _sectConfirmed = false;
    bool _clanPopupClosed = false;
    bool _sectPopupClosed = false;
    bool _rateUsClosed = false;
};

}  // namespace ClientProgram
