#pragma once

#include "content/customers/people/Faces.h"
#include "content/customers/people/Look.h"
#include "content/customers/people/Pose.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

/// The body for a look, for any figure's renderer: how a costume or a change of clothes is made.
MeshPtr BodyMesh(const Look& look);

/// Builds a person on a node: bones, body, and a place for faces. It only serves while a template is made.
///
///     Figure cook(root, Cast::Named("Chef").look);
///     cook.AddFace(Face::Happy);
///     cook.Animate(Animators::Cook());
class Figure {
public:
    /// The figure stands at ease, with no face yet. `hasLashes` holds for the faces to come.
    Figure(Node& root, const Look& look, bool hasLashes = false);

    /// A face under `FaceRoot`, which blinks if its eyes are open.
    Node& AddFace(Face face);
    /// Swaps the body for one of a fifth of the triangles, with a plain face of its own: for people seen from far off.
    void MakeDistant(const Look& look);
    Animator& Animate(AnimatorGraphPtr graph);
    void Strike(const Pose& pose);

    Node& Root() const { return root; }
    Node& Bone(Skeleton::Bone bone) const { return *joints[bone]; }
    /// At the head's centre: the space of faces and hats.
    Node& HeadSpace() const { return *headSpace; }
    /// The parent of all faces, in the same place.
    Node& FaceRoot() const { return *faceRoot; }
    /// In the palms. They stay upright and face forward however the arms move.
    Node& LeftGrip() const { return *joints[Skeleton::BoneCount]; }
    Node& RightGrip() const { return *joints[Skeleton::BoneCount + 1]; }
    SkinnedMeshRenderer& Body() const { return *body; }

private:
    Node& root;
    bool hasLashes;
    std::array<Node*, Skeleton::BoneCount + 2> joints{};
    Node* headSpace = nullptr;
    Node* faceRoot = nullptr;
    SkinnedMeshRenderer* body = nullptr;
};
