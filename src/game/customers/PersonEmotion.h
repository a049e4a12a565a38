#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/customers/EmotionType.h"

class Animator;
class Node;
class Renderer;

/// How one character shows one emotion.
struct PersonEmotion {
    /// Shows one of the faces, sets the trigger and swaps the body's texture, each if there is one.
    void Play(Animator& animator, Renderer& body);
    /// Hides the faces and gives the body its texture back.
    void Clear();

    EmotionType emotionType = EmotionType::Default;
    std::string animationTriggerName;
    /// The faces on the standing rig and, index for index, on the walking rig. None shows unless both have some.
    std::vector<Ref<Node>> emotionObjects, emotionObjectsMove;
    TexturePtr customTexture;

    /// What `Clear` restores.
    TexturePtr originTexture;
    Ref<Renderer> renderer;
};
