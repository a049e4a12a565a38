/*
 * Fills the game's and the kit's settings from JSON files by matching member names against two
 * lists of pointers to members. `Overlay` splits a file into two sections; each member is then
 * looked up and handed to the `Assign` overload for its field's type. Values are laid over what is
 * already there, so a later source wins and absent members keep their value. A problem with one
 * member is logged and the rest are still applied.
 */
#include "sdk/Configuration.h"

#include <limits>
#include <span>
#include <variant>

#include "engine/base/DataFiles.h"
#include "engine/base/Log.h"
#include "sdk/JsonFile.h"

namespace MoxKit {
namespace {

using Table = MoxKitGameConfig::Table;

// Ties a JSON name to the field it sets. The variant lists the field types a record may have; a
// new type needs an alternative here and an `Assign` overload.
template <class Record>
struct Field {
    const char* name;
    std::variant<int Record::*, std::string Record::*, Table Record::*> member;
};

// Names must match the JSON exactly, so spellings such as "ABVerison" are part of the file format.
// A field missing from this list cannot be set from a file.
constexpr Field<MoxKitGameConfig> GameFields[] = {
    {"moxPromoEnabled", &MoxKitGameConfig::moxPromoEnabled},
    {"moxPromoIdleTimeSecond", &MoxKitGameConfig::moxPromoIdleTimeSecond},
    {"ABVerison", &MoxKitGameConfig::ABVerison},
    {"ads_reward_mechanic", &MoxKitGameConfig::ads_reward_mechanic},
    {"json_room_idle", &MoxKitGameConfig::json_room_idle},
    {"json_room", &MoxKitGameConfig::json_room},
    {"json_levels", &MoxKitGameConfig::json_levels},
    {"json_inventory", &MoxKitGameConfig::json_inventory},
    {"ads_active_varnel_reward", &MoxKitGameConfig::ads_active_varnel_reward},
    {"active_lootbox_system", &MoxKitGameConfig::active_lootbox_system},
    {"active_leaderboard", &MoxKitGameConfig::active_leaderboard},
    {"rate_us_screen_level", &MoxKitGameConfig::rate_us_screen_level},
    {"rate_us_stars", &MoxKitGameConfig::rate_us_stars},
    {"ads_reward_idle_count_additve_money", &MoxKitGameConfig::ads_reward_idle_count_additve_money},
    {"json_tips", &MoxKitGameConfig::json_tips},
    {"json_final_order_money", &MoxKitGameConfig::json_final_order_money},
    {"use_reward_walls_in_meta_room", &MoxKitGameConfig::use_reward_walls_in_meta_room},
    {"return_perfect_result_on_plate_switch", &MoxKitGameConfig::return_perfect_result_on_plate_switch},
    {"time_scale", &MoxKitGameConfig::time_scale},
    {"extra_tutorial_level_if_no_upgrades", &MoxKitGameConfig::extra_tutorial_level_if_no_upgrades},
    {"use_scenarios", &MoxKitGameConfig::use_scenarios},
    {"kitchen_unlock_steps", &MoxKitGameConfig::kitchen_unlock_steps},
    {"level_to_enable_world", &MoxKitGameConfig::level_to_enable_world},
    {"use_admix", &MoxKitGameConfig::use_admix},
    {"unpack_and_reward_item", &MoxKitGameConfig::unpack_and_reward_item},
    {"style_reward_guest_button", &MoxKitGameConfig::style_reward_guest_button},
    {"level_to_start_world_tutorial", &MoxKitGameConfig::level_to_start_world_tutorial},
    {"is_noodles_for_reward", &MoxKitGameConfig::is_noodles_for_reward},
    {"is_pepper_for_reward", &MoxKitGameConfig::is_pepper_for_reward},
    {"is_offline_reward_enable", &MoxKitGameConfig::is_offline_reward_enable},
    {"endless_reward_vip_guest", &MoxKitGameConfig::endless_reward_vip_guest},
    {"level_key_spawn", &MoxKitGameConfig::level_key_spawn},
    {"is_myshlang_system_enable", &MoxKitGameConfig::is_myshlang_system_enable},
    {"myshlang_stars_count", &MoxKitGameConfig::myshlang_stars_count},
    {"is_shop_vip_panel_enabled", &MoxKitGameConfig::is_shop_vip_panel_enabled},
    {"quality", &MoxKitGameConfig::quality},
    {"use_crosspromo", &MoxKitGameConfig::use_crosspromo},
    {"use_adinmo", &MoxKitGameConfig::use_adinmo},
    {"disableAutoBanner", &MoxKitGameConfig::disableAutoBanner},
    {"happyNewYearDecoration", &MoxKitGameConfig::happyNewYearDecoration},
    {"widgetInternetConnection", &MoxKitGameConfig::widgetInternetConnection},
    {"interstitialForButtons", &MoxKitGameConfig::interstitialForButtons},
    {"interstitialFoCityAndShop", &MoxKitGameConfig::interstitialFoCityAndShop},
};

constexpr Field<SdkSettings> SdkFields[] = {
    {"interstitials", &SdkSettings::interstitials},
    {"rewarded", &SdkSettings::rewarded},
    {"consent", &SdkSettings::consent},
    {"store_host", &SdkSettings::store_host},
    {"support_url", &SdkSettings::support_url},
};

bool Assign(int& target, const Json& value) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Whole numbers pass even in decimal form: 3.0 becomes 3, while 2.5 is refused. The range is
    // tested before the cast because converting an out-of-range double to int is undefined; the
    // symmetric test also refuses -2147483648.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) return false;
    target = int(number);
    return true;
}

bool Assign(std::string& target, const Json& value) {
    if (!value.is_string() && !value.is_number()) return false;
    // A number is accepted as text, so 1.5 and "1.5" both store 1.5. `dump` on a string would keep
    // its quotes, hence the two cases.
    target = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

bool Assign(Table& target, const Json& value) {
    if (value.is_null()) {
        // Null removes a table that an earlier source supplied.
        target.reset();
    } else {
        // Tables are kept as text: a string is stored as it stands, and an object such as {"a": 1}
        // is turned back into JSON text. The content of a string is not parsed here, so a mistake
        // in it goes unreported at this point.
        target = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

template <class Record>
void AssignMember(Record& record, std::span<const Field<Record>> fields, const std::string& name, const Json& value,
                  const std::string& place) {
    const auto field = std::ranges::find(fields, name, &Field<Record>::name);
    if (field == fields.end()) {
        Log::Warning("{}: \"{}\" is not a known setting", place, name);
    } else if (!std::visit([&](auto member) { return Assign(record.*member, value); }, field->member)) {
        // `Assign` returns false before touching the field, so the earlier value is still in
        // place.
        Log::Error("{}: \"{}\" cannot be {}", place, name, value.dump());
    }
}

template <class Record>
void AssignSection(Record& record, std::span<const Field<Record>> fields, const Json& document, const char* section,
                   const std::filesystem::path& file) {
    const auto members = document.find(section);
    // A section may be left out; its settings then stay as they are.
    if (members == document.end()) return;
    const std::string place = fmt::format("{}, {}", file.string(), section);
    if (!members->is_object()) {
        Log::Error("{}: expected an object", place);
        return;
    }
    for (const auto& member : members->items()) AssignMember(record, fields, member.key(), member.value(), place);
}

}  // namespace

Configuration Configuration::Shipped() {
    Configuration shipped;
    shipped.Overlay(DataFiles::Path("config/config.json"));
    for (const std::string& name : DataFiles::List("config/tables", ".json")) {
        const std::filesystem::path file = DataFiles::Path(name);
        if (const auto table = ReadJsonFile(file)) {
            // The file's stem is the setting's name, so "json_tips.json" sets `json_tips`. These
            // files come after config.json and win over a table given there. The record type is
            // spelled out because it cannot be deduced from an array passed as a span.
            AssignMember<MoxKitGameConfig>(shipped.game, GameFields, file.stem(), *table, file);
        }
    }
    return shipped;
}

void Configuration::Overlay(const std::filesystem::path& file) {
    if (const auto document = ReadJsonObject(file)) {
        AssignSection<MoxKitGameConfig>(game, GameFields, *document, "game_settings", file);
        AssignSection<SdkSettings>(sdk, SdkFields, *document, "sdk_settings", file);
    }
}

}  // namespace MoxKit
