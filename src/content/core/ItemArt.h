#pragma once

namespace Inventory {
class Item;
}

/// The present stages look down on an item by this many degrees.
constexpr float PresentPitch = 24;
/// The frame that a present fills as the stages see it is one unit high and this wide.
constexpr float PresentWidth = 1.05f;

/// Derives an item's pictures from its model, and its present unless it names one. The pictures frame a pose: the model
/// turned as its `view` says, centred and one unit along its longest side. The present is a template that holds the
/// pose turned so that, seen from `PresentPitch` above, it shows and catches the light as in the icon, centred and as
/// large as the present frame holds. Nothing is built or drawn until it is first shown. An item without a model gets
/// nothing.
void DeriveItemArt(Inventory::Item& item);
