#pragma once

#include "content/kit/ui/Place.h"

class AdsMediator;
class OrderResultScreen;
class UiText;
class WidgetBonusScale;

/// Gives a result screen its rows along the top edge, its coins and the jar's marker.
void AddRowsAndCoins(OrderResultScreen& screen);
/// The order's money on a tag below the rows, with the plate's badge below that. It answers the figure.
UiText& AddMoneyPanel(OrderResultScreen& screen);
/// The words on the plate's badge.
UiText& PlateBadgeText(const OrderResultScreen& screen);
/// The take button with a coin and the advert money on it, and the decline link. It answers the figure, whose parent
/// holds both.
UiText& AddMoneyOffer(OrderResultScreen& screen, AdsMediator& offer, Vec2 fromBottom, float width);

/// A half dial with the fields 2, 3, 4, 3, 2. The label of the middle one is its child "BestLabel".
WidgetBonusScale& AddBonusScale(AnyNode parent, Vec2 fromBottom);
