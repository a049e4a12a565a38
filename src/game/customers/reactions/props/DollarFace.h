#pragma once

#include "engine/Core.h"

/// A face whose two eyes spin.
class DollarFace : public Component {
public:
    std::array<Ref<Node>, 2> _eyesTransforms;
    float _rotateSpeed = 5;  ///< Degrees a second.

private:
    void OnUpdate() override {
        for (const Ref<Node>& eye : _eyesTransforms) {
            if (eye) eye->Rotate(Vec3::Forward * _rotateSpeed * Time::Delta());
        }
    }
};
