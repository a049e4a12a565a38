/*
 * Builds a customer as one `Person` over two figures of the same look: a standing one for the
 * counter and a walking one that starts hidden. Most steps fill the person's fields in pairs, one
 * node from each rig, so that whatever is attached has a matching place on the other. Props that
 * wait for their moment are created up front and switched off. The figures come first, since the
 * anchors, faces and props all hang on their bones or head space.
 */
#include "content/customers/CustomerTemplate.h"

#include "content/customers/Expressions.h"
#include "content/customers/people/Animators.h"
#include "content/customers/people/Figure.h"
#include "content/customers/people/Hats.h"
#include "content/customers/people/Motions.h"
#include "content/customers/reactions/ReactionContent.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "engine/animation/ScenePath.h"
#include "game/customers/Hand.h"
#include "game/customers/Person.h"

namespace {

/// The anchors that both rigs have.
struct Anchors {
    // Constructing this adds seven new nodes to the figure, so do it once for each rig. The struct
    // only refers to them: they belong to the figure's tree and outlive it.
    explicit Anchors(const Figure& figure)
        : neck(figure.Bone(Skeleton::Neck).AddChild("Neck")),
          crown(figure.HeadSpace().AddChild("Crown", {0, 4.8, -0.2})),
          mouth(figure.HeadSpace().AddChild("Mouth", {0, -2.4, 3.9})),
          nose(figure.HeadSpace().AddChild("Nose", {0, -1.15, 4.5})),
          gum(figure.HeadSpace().AddChild("Gum")),
          leftShoulder(figure.Bone(Skeleton::Spine).AddChild("LeftPerch", {-5.2, 4.6, 0.6}, {0, 35, 0})),
          rightShoulder(figure.Bone(Skeleton::Spine).AddChild("RightPerch", {5.2, 4.6, 0.6}, {0, -35, 0})) {}

    Node &neck, &crown, &mouth, &nose, &gum, &leftShoulder, &rightShoulder;
};

// Returns the same node, so that a prop can be created, switched off and stored in one expression.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

// Both rigs get the same offsets, so something moved from a standing anchor to its walking partner
// keeps its place on the body.
void AddAnchors(Person& person, const Figure& standing, const Figure& walking) {
    const Anchors still(standing), moving(walking);
    person._neckTransform = still.neck;
    person._moveNeckTransform = moving.neck;
    person._headTransform = still.crown;
    person._moveHeadTransform = moving.crown;
    person._mouthTransform = still.mouth;
    person._moveMouthTransform = moving.mouth;
    person._noseTransform = still.nose;
    person._moveNoseTransform = moving.nose;
    person._bubblegumTransform = still.gum;
    person._moveBubblegumTransform = moving.gum;
    person._personCrows = {
        {.spawnPosition = still.crown, .spawnMovePosition = moving.crown, .isIdle = false, .isEat = true},
        {.spawnPosition = still.leftShoulder, .spawnMovePosition = moving.leftShoulder},
        {.spawnPosition = still.rightShoulder, .spawnMovePosition = moving.rightShoulder}};

    // From here on there is no walking partner: these places are on the standing rig or on the
    // person's own node.
    person._faceTransform = standing.FaceRoot();
    person._handsPosition = standing.LeftGrip();
    person._rightHand = standing.RightGrip();
    person._handsPosition->Add<Customers::Hand>();
    // The left hand above keeps the component's default side, so only this one is set.
    person._rightHand->Add<Customers::Hand>().m_side = Customers::Hand::HandSide::Right;
    person._topSpineTransform = standing.Bone(Skeleton::Spine).AddChild("Back", {0, 4, -2.6});
    person._dropTransform = standing.HeadSpace().AddChild("Temple", {3.9, 1.4, 3.6});
    person.dishFinalPosition = person.Self().AddChild("Dish", {0, 15, 9});
    person.orderBubbleAnchor = person.Self().AddChild("Bubble", {0, 30, 0});
}

/// Its one blend shape widens the pupils.
MeshPtr CatFaceMesh() {
    // The mesh is kept under one name, so customers share it and differ only in their renderers.
    return Resources::Shared("CatFace", [] {
        return Mesh::Deferred([] {
            MeshData face = Faces::CatFace(0).ToMeshData();
            const MeshData pleading = Faces::CatFace(1).ToMeshData();
            BlendShape& widen = face.blendShapes.emplace_back();
            // Each offset runs from the normal vertex to the widened one: x = 1.0 against 1.2
            // stores 0.2. Both variants must therefore have the same vertices in the same order,
            // or the loop pairs the wrong points or reads past the end.
            for (size_t i = 0; i < face.positions.size(); ++i)
                widen.positionOffsets.push_back(pleading.positions[i] - face.positions[i]);
            return face;
        });
    });
}

void AddHiddenProps(Person& person, const Figure& standing) {
    Node& head = standing.HeadSpace();
    person._glasses = Hidden(AddModel(head, "Glasses", Hats::Sunglasses));
    person._catRewardEyes = Hidden(head.AddChild("CatEyes"));
    person._catEyes = SkinnedMeshRenderer::AddTo(*person._catRewardEyes, CatFaceMesh(), Materials::Painted());
    // The dust trail is a child effect of this hidden node, so switching the node on is what shows
    // it.
    person._coffeeReactionObject = Hidden(standing.Root().AddChild("CoffeeDust", {0, 8, -2}));
    Effects::DustTrail(*person._coffeeReactionObject, 4);

    // A lap behind the counter, then up and over the dish.
    const BezierPath lap = BezierPath::Through({{0, 0, 0},
                                                {13, 0, -1},
                                                {19, 0, -3},
                                                {0, 0, -4},
                                                {-19, 0, -3},
                                                {-14, 0, 0},
                                                {0, 0, 1},
                                                {17, 0, 0},
                                                {15, 0, -4},
                                                {-12, 0, -4},
                                                {-17, 1, 4},
                                                {-7, 8, 17},
                                                {12, 18, 30},
                                                {32, 34, 38}});
    // The path hangs on the person's own node, not on a rig, so its points are in the same space
    // as the dish at {0, 15, 9}. Negative z is therefore away from the counter.
    person._coffeePath = ScenePath::AddTo(person.Self().AddChild("CoffeePath"), lap);
    person._followSpeed = 48;
    person._pringleRotateCurve = Ease::InOutSine;
}

}  // namespace

void BuildCustomer(Node& root, const CastMember& member) {
    // Figures face +z in their own space, and this quarter turn makes them face +x. Offsets given
    // to children of the root are in the turned space: the dish's z = 9 lies 9 units along +x of
    // the parent.
    root.SetLocalEuler({0, 90, 0});
    Figure standing(root.AddChild("Standing"), member.look, member.isGirl);
    // The parent is switched off before the figure is built, so the two bodies do not show at
    // once.
    Figure walking(Hidden(root.AddChild("Walking")), member.look, member.isGirl);

    Person& person = root.Add<Person>();
    person._isGirl = member.isGirl;
    person._moveDuration = 1.3f;
    person.characterRenderer = standing.Body();
    person.characterRendererMove = walking.Body();
    // The rigs run different graphs: this one has the moods and reactions, the walking one only
    // carrying and walking.
    person._animator = standing.Animate(Animators::Customer());
    person._animatorMove = walking.Animate(Animators::Leaver());
    AddAnchors(person, standing, walking);
    AddExpressions(person, standing, walking);
    AddHiddenProps(person, standing);
    AddReactions(person, member.name);
    // Only the visible rig is posed here, so that it stands at the counter from the beginning.
    standing.Strike(Motions::AtCounter());
}
