/*
 * Shows one face at a time: each mood call switches its own face on and the other two off.
 */
#pragma once

#include "engine/Core.h"

/// A clown's wig and three faces.
class ClownEmotion : public Component {
public:
    void CreateHair() { _hair->SetActive(true); }
    void Happy() { ShowOnly(_happyFace); }
    // Uses the angry face, as there is no separate sad one.
    void Sad() { ShowOnly(_angryFace); }
    void Scare() { ShowOnly(_scareFace); }

    Node& HappyFace() const { return *_happyFace; }
    Node& AngryFace() const { return *_angryFace; }
    Node& ScareFace() const { return *_scareFace; }

    Ref<Node> _hair, _happyFace, _angryFace, _scareFace;

private:
    // The faces keep the state they were set up with until the first mood call.
    void OnCreate() override { _hair->SetActive(false); }
    void ShowOnly(const Ref<Node>& shown) {
        for (const Ref<Node>& face : {_happyFace, _angryFace, _scareFace}) face->SetActive(face == shown);
    }
};
