/*
 * Intersects its rectangle with the inherited clip, so nested masks only shrink it.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/Canvas.h"

void RectMask::Narrow(CanvasScope& scope) const {
    const Rect own = Canvas::ScreenBounds(Box());
    scope.clip = scope.clip ? scope.clip->Intersection(own) : own;
}
