/*
 * Turns each cast member into named templates and puts the customers' part into the main scene.
 * Registration walks the cast groups and binds a build function to a "<folder>/<name>" path. The
 * scene half hangs the queue and the widgets on their layers, two of them composed with a screen.
 * The cooks' owner receives paths from the same helper, so its entries match what was registered.
 */
#include "content/customers/CustomerContent.h"

#include "content/core/MainScene.h"
#include "content/customers/CustomerTemplate.h"
#include "content/customers/CustomerWidgets.h"
#include "content/customers/people/Animators.h"
#include "content/customers/people/Figure.h"
#include "content/customers/reactions/ReactionContent.h"
#include "game/core/order/GameCycle.h"
#include "game/customers/PersonsQueue.h"
#include "game/customers/WidgetOrder.h"
#include "game/customers/cooks/CookerWays.h"
#include "game/customers/rating/WidgetCustomerRating.h"

namespace {

std::string PathOf(std::string_view folder, const CastMember& member) { return fmt::format("{}/{}", folder, member.name); }

/// Waving, and facing -z, for icons and presents.
void BuildPortrait(Node& root, const CastMember& member) {
    Figure figure(root.AddChild("Figure", {}, {0, 180, 0}), member.look, member.isGirl);
    figure.AddFace(Face::Happy);
    figure.Strike(Pose().Right(6.8f, 20, 2.5f).Head(-4, 0, 4));
}

void BuildCook(Node& root, const CastMember& member) {
    Figure figure(root.AddChild("Figure"), member.look, member.isGirl);
    figure.MakeDistant(member.look);
    PersonCook& cook = root.Add<PersonCook>();
    cook._animator = figure.Animate(Animators::Cook());
    cook._moveSpeed = 12;
    cook._cookTime = 4;
}

// The stored builder keeps a reference to the cast member, not a copy, so the group must view
// storage that outlives the registration.
void Register(std::string_view folder, std::span<const CastMember> group, void (*build)(Node&, const CastMember&)) {
    for (const CastMember& member : group) {
        Resources::RegisterTemplate(PathOf(folder, member), [&member, build](Node& root) { build(root, member); });
    }
}

/// The node stands on the floor, where the head of the queue does.
PersonsQueue& AddPersonsQueue(Node& node) {
    return node.Add<PersonsQueue>([&](PersonsQueue& queue) {
        // Fewer than three would show the wrong customer between one order and the next.
        queue._personsInQueue = 3;
        // The queue advances towards -z: the head stands at the node itself, the others at z = 24
        // and 38. The start lies another 14 behind the last slot, and the exit is beyond the head
        // at z = -30. Keep the number of slots equal to `_personsInQueue`.
        for (const Vec3 slot : {Vec3{0, 0, 0}, Vec3{-3, 0, 24}, Vec3{-3, 0, 38}}) queue._personPositions.push_back(node.AddChild("Slot", slot));
        queue._queueStartPosition = node.AddChild("Start", {-3, 0, 52});
        queue._exitPosition = node.AddChild("Exit", {0, 0, -30});
    });
}

}  // namespace

void RegisterCustomerContent() {
    for (const auto group : {Cast::Regulars(), Cast::Guests()}) {
        Register("Customers", group, BuildCustomer);
        Register("Portraits", group, BuildPortrait);
    }
    Register("Cooks", Cast::Cooks(), BuildCook);
    RegisterRatingContent();
    RegisterReactionContent();
}

void AddCustomerToScene(MainScene& scene) {
    scene.Cycle().personsQueue = AddPersonsQueue(scene.AddNode("PersonsQueue"));
    AddEmojiShower(scene.AddNode("EmojiShower"));
    scene.Compose(AddOrderBubble(scene.Layer(UiLayer::Menus)), {TypeScreen::START_GAME});
    scene.Compose(AddRatingWidget(scene.Layer(UiLayer::Menus)), {TypeScreen::ORDER_RESULT});
    AddPhotoWidget(scene.Layer(UiLayer::Play));
    AddMoneyTutorial(scene.Layer(UiLayer::Tutorial));
}

CookerWays& AddCookerWays(Node& node) {
    return node.Add<CookerWays>([](CookerWays& ways) {
        // These are template paths and not nodes, so the "Cooks" folder here must stay the one
        // used in `RegisterCustomerContent`.
        for (const CastMember& cook : Cast::Cooks()) ways.cookPrefabs.push_back(PathOf("Cooks", cook));
    });
}
