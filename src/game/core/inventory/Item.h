#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/SoftLink.h"
#include "game/core/data/DataReader.h"

namespace Inventory {

/// Anything the player can own. Items last for the whole run, so a plain pointer to one may be kept.
class Item {
public:
    enum class ShowPresentType {
        GiftBoxReward,  ///< The box opens by itself.
        GiftBoxFree,    ///< The player opens the box.
        ItemReward,     ///< The box opens by itself, and the take button comes early.
    };

    /// This name and that of its field begin with a Cyrillic letter, like the key in the configuration.
    enum class Сurrency {
        Soft,
        Hard,
        Reserved,  ///< Counts as `Ads`.
        Ads,
        AdsAfterShowInPresent,  ///< An advert, once the item was declined as a present.
        CharacterAds,           ///< An advert, once the character was met as a reward guest.
    };

    /// How the item's model is posed for its pictures and its present. Degrees.
    struct View {
        /// Turns the model so that its best side faces -z.
        Vec3 rotation;
        /// How far the icon's camera looks down.
        float pitch = 25;
        /// The share of the model's height that the icon shows, from the top: less than 1 gives a portrait.
        float crop = 1;

        void Read(const DataReader& data);
    };

    virtual ~Item() = default;

    /// A kind reads its own fields after calling this.
    virtual void Read(const DataReader& data);
    void Load() {}

    /// The item's identity in the save, the configuration and analytics.
    std::string name;
    /// The template from which the pictures and the present model are derived.
    SoftLink model;
    View view;
    /// Owned from the first start.
    bool isStarter = false;
    /// Whether the shop has a cell for it; if not, it gets no `shopSprite`.
    bool isInShop = true;

    SoftLink presentPrefabSoft;
    ShowPresentType showPresentType = ShowPresentType::GiftBoxReward;
    std::string presentName;   ///< String key of its name.
    std::string presentType;   ///< String key of its kind.
    SpritePtr sprite;          ///< The progress widget's picture once unlocked.
    SpritePtr progressSprite;  ///< The silhouette behind the progress widget's fill.
    SpritePtr fillSprite;
    std::string presentText;
    bool isByReward = false;  ///< Normally handed out for an advert.
    SpritePtr shopSprite;
    SpritePtr shopLockedSprite;
    bool canBuy = false;
    Сurrency сurrency = Сurrency::Soft;
    int price = 0;
    bool canSelect = false;  ///< One item of its kind is the chosen one.
    bool showName = true;
    float iconScale = 1;
    Vec2 iconOffset;
    std::string adRewardName;      ///< Advert placement when a mini-game or the queue offers it.
    std::string adRewardNameShop;  ///< Advert placement of its shop cell.
    bool isVisible = true;
    int order = 0;  ///< Sort key in the shop.
    bool isDefaultSelected = false;
};

/// The catalogue item that a text names. Fails when there is none.
Item& NamedItem(const DataReader& name);

/// Data files refer to an item by its name.
template <std::derived_from<Item> Kind>
void ReadValue(const DataReader& data, Kind*& item) {
    item = dynamic_cast<Kind*>(&NamedItem(data));
    if (!item) data.Fail(fmt::format("\"{}\" is an item of another kind", data.Text()));
}

}  // namespace Inventory
