#pragma once

#include "content/kit/ui/Ui.h"

/// Keeps a group as opaque as a picture, counted to the alpha at which the picture rests: at that alpha or over, the
/// group is wholly opaque.
class FadesWith : public Component {
public:
    Ref<UiImage> picture;
    float restingAlpha = 1;

private:
    void OnLateUpdate() override;
};

/// Gives the group a canvas group that `FadesWith` the picture.
void FadeWith(Node& group, UiImage& picture, float restingAlpha = 1);

/// The backdrop of the reward screens: a gradient with clouds above and waves below, which fade when it does.
UiImage& FestiveBackdrop(AnyNode parent, Color top, Color bottom);
/// The group that holds its clouds and waves, for more props that fade with it.
Node& FestiveDressing(UiImage& backdrop);
