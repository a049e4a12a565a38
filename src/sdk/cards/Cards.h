#pragma once

#include <functional>
#include <string>

class Node;

/// The kit's own interface. Texts are given as string keys.
namespace MoxKit::Cards {

using Answer = std::function<void(bool accepted)>;

struct Dialog {
    std::string icon;
    std::string title;
    std::string body;
    std::string accept;  ///< Empty for no such button.
    std::string decline;
};

/// Answers false when it is closed before its time.
void ShowAdvert(float seconds, bool rewarded, Answer onClose);
void ShowDialog(const Dialog& dialog, Answer onClose);

/// A strip along the bottom edge. Like the tile, it leaves the game playable.
Node& CreateBanner();
/// A tile at the side, which the player can close.
Node& CreatePromoTile();

}  // namespace MoxKit::Cards
