#pragma once

class EmojiShower;
class Node;
class WidgetCustomerRating;
class WidgetOrder;
class WidgetTutorialMoneyCollect;

/// Registers "Rating/Emoji", "Rating/Money" (a `MoneyParticlePart`), "Rating/Burst", "Rating/Confetti", the feedback
/// emojis and "Effects/RollLanding".
void RegisterRatingContent();

/// For the start screen's composition.
WidgetOrder& AddOrderBubble(Node& canvas);
/// For the order result's composition; add it after that screen, so that the emojis lie over it.
WidgetCustomerRating& AddRatingWidget(Node& canvas);
/// It belongs to no composition.
WidgetTutorialMoneyCollect& AddMoneyTutorial(Node& canvas);

EmojiShower& AddEmojiShower(Node& node);
