/*
 * Assembles a person under a given node: a node per bone, a grip in each hand, a head space that
 * holds the faces, and one skinned body bound to the bones. The constructor fills every pointer
 * that the other methods use, and ends by striking the default pose.
 */
#include "content/customers/people/Figure.h"

#include "content/customers/people/Anatomy.h"
#include "content/kit/Models.h"
#include "game/customers/Blinking.h"

using namespace Skeleton;

namespace {

Shape DistantBody(const Look& look) {
    using namespace Anatomy;
    constexpr int Triangles = 1100;
    const Shape eye = Patch(Shapes::Oval(0.62f, 0.85f, 6), Palette::Ink).Move(1.85f, Faces::EyeLine, 0);
    const Shape smile = Patch({{-1.1, -2}, {0, -3}, {1.1, -2}}, Palette::Tuna);
    // The face is added after the reduction, so its few triangles are not merged away, and is tied
    // to the head bone to follow it.
    return BodyShape(look).Reduce(Triangles) + OnFace(eye.Mirrored() + smile).Move(HeadCentre + Vec3::Forward * 0.15f).Bone(Skeleton::Head);
}

}  // namespace

MeshPtr BodyMesh(const Look& look) {
    return SharedMesh([look] { return BodyShape(look); });
}

Figure::Figure(Node& root, const Look& look, bool hasLashes) : root(root), hasLashes(hasLashes) {
    // A parent's node is read from `joints`, so `Joints` must list parents before their children.
    for (int bone = 0; bone < BoneCount; ++bone) {
        Node& parent = Joints[bone].parent < 0 ? root : *joints[Joints[bone].parent];
        joints[bone] = &parent.AddChild(Joints[bone].name, LocalRest(bone));
    }
    joints[BoneCount] = &joints[LeftHand]->AddChild(Pose::NodeName(BoneCount));
    joints[BoneCount + 1] = &joints[RightHand]->AddChild(Pose::NodeName(BoneCount + 1));
    headSpace = &joints[Head]->AddChild("HeadSpace", HeadCentre - Joints[Head].rest);
    faceRoot = &headSpace->AddChild("Face");

    body = &SkinnedMeshRenderer::AddTo(root.AddChild("Body"), BodyMesh(look), Materials::Painted());
    // The two grips at the end carry no skin and are left out.
    body->Bind({joints.begin(), joints.begin() + BoneCount});
    Strike(Pose());
}

Node& Figure::AddFace(Face face) {
    Node& node = faceRoot->AddChild(std::string(Faces::Name(face)));
    SetModel(node, [face] { return Faces::Features(face); }).castShadows = false;
    if (!Faces::Blinks(face)) return node;

    // Placed on the eye line, so that scaling this node in y closes the eyes towards it.
    Node& eyes = node.AddChild("Eyes", {0, Faces::EyeLine, 0});
    SetModel(eyes, [lashes = hasLashes] { return Faces::OpenEyes(lashes); }).castShadows = false;
    eyes.Add<Blinking>();
    return node;
}

void Figure::MakeDistant(const Look& look) {
    body->mesh = SharedMesh([look] { return DistantBody(look); });
}

Animator& Figure::Animate(AnimatorGraphPtr graph) {
    return root.Add<Animator>([&](Animator& animator) { animator.SetController(graph); });
}

void Figure::Strike(const Pose& pose) {
    const Pose::Rotations rotations = pose.Solve();
    for (size_t i = 0; i < joints.size(); ++i) joints[i]->SetLocalRotation(rotations[i]);
    joints[Hips]->SetLocalPosition(pose.HipsPosition());
}
