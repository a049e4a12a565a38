/*
 * Developer console commands: one wipes the stored preferences and quits, the others open pages
 * for the knife, the advertising identifier, the level, the result borders, the test version and
 * the vibrations. A page command keeps one view for its whole life, so what a view has stored
 * outlasts the closing of its page. Build lays out the contents from the current game data;
 * callbacks change that data, and several then call Rebuild to clear the page and lay it out
 * again.
 */
#include "game/screens/console/GameCommands.h"

#include <charconv>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/core/data/EnumNames.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/level/ABManager.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/screens/console/PageCommand.h"

namespace {

class ClearDataCommand : public ConsoleCommand {
public:
    void Execute() override {
        Prefs::RemoveAll();
        // Whatever is saved on the way out must not reach the file.
        Prefs::Close();
        Application::Quit();
    }
};

class DataBaseView : public RebuiltPage {
    void Build() override {
        AddCategory("Data base");
        ConsoleCategory& knives = AddCategory("Knifes");
        const std::string& current = PlayerData::Instance().currentKnife.Value().name;
        for (const Inventory::Knife* knife : Database::Instance().GetItemsByType<Inventory::Knife>()) {
            // The checkbox's own value is ignored: clicking makes this knife the current one even
            // if it was ticked already.
            knives.AddCheckbox(knife->name, knife->name == current, [this, knife](bool) { Choose(knife->name); });
        }
    }
    void Choose(const std::string& name) {
        PlayerData::Instance().currentKnife.SetValue({name});
        // Build compares each name with the saved one, so this ticks the new knife and unticks the
        // former.
        Rebuild();
    }
};

class IDFAView : public RebuiltPage {
    void Build() override {
        AddCategory("IDFA").AddButton("Get IDFA", [this] {
            Device::RequestAdvertisingId([this](const AdvertisingId& answer) { OnAnswer(answer); });
        });
        AddCategory("Current Level").AddText("IDFA: " + idfa);
    }
    void OnAnswer(const AdvertisingId& answer) {
        Log::Info("advertisingId {} {} {}", answer.identifier, answer.trackingEnabled, answer.error);
        // With tracking off, an identifier from an earlier answer stays on the page and the
        // clipboard is left alone.
        if (answer.trackingEnabled) {
            idfa = answer.identifier;
            Device::SetClipboard(idfa);
        }
        Rebuild();
    }

    std::string idfa;
};

class LevelView : public RebuiltPage {
    void Build() override {
        AddCategory("LoadLevel")
            .AddButton(
                "Next", [this] { Jump("Next Level", 1); }, ConsoleCategory::Icon::Right)
            .AddButton("Previus", [this] { Jump("Previus Level", -1); }, ConsoleCategory::Icon::Left);
        const LevelData& level = *Runtime::Instance().CurrentLevelData();
        AddCategory("Current Level")
            .AddText(fmt::format("Number: {}", PlayerData::Instance().level.Value()))
            .AddText(fmt::format("LevelType: {}", EnumName(level.LevelType())))
            .AddText(fmt::format("OrderType: {}", EnumName(level.OrderType())))
            .AddText(fmt::format("Chest: {}", EnumName(level.Chest())))
            .AddText("Present: " + (level.present ? level.present->name : ""));
    }
    void Jump(const char* message, int by) {
        Log::Info("{}", message);
        auto& level = PlayerData::Instance().level;
        // The level does not drop below 1: stepping back from 1 gives max(1, 0) = 1, and the scene
        // is reloaded all the same. The value is set before the reload so that the new scene can
        // start from it.
        level.SetValue(std::max(1, level + by));
        Scenes::Reload();
        Rebuild();
    }
};

class OrderResultView : public RebuiltPage {
    void Build() override {
        ConsoleCategory& settings = AddCategory("Settings");
        settings.AddNumber("BadEmotionBorder", OrderMediator::badResultBorder);
        settings.AddInput("DefaultEmotionBorder", fmt::format("{}", OrderMediator::defaultResultBorder),
                          [](const std::string& text) {
                              // Only a whole number that fills the entire field is taken: "40"
                              // sets the border to 40, whereas "40x", "2.5" and an empty field
                              // leave it as it was.
                              int border = 0;
                              const char* end = text.data() + text.size();
                              const auto [stop, error] = std::from_chars(text.data(), end, border);
                              if (error == std::errc() && stop == end)
                                  OrderMediator::defaultResultBorder = float(border);
                          });
    }
};

class VersionView : public RebuiltPage {
    void Build() override {
        std::vector<std::string> names;
        for (const ABVersion version : {ABVersion::A, ABVersion::B, ABVersion::C, ABVersion::D, ABVersion::E}) {
            names.emplace_back(EnumName(version));
        }
        const std::string current(EnumName(ABManager::Instance().Version()));
        AddCategory("Version").AddDropdown("Version", names, current, Choose);
    }
    static void Choose(const std::string& name) {
        const auto& names = EnumNames<ABVersion>;
        // The number passed on is the name's position in EnumNames, not in the dropdown, so the
        // order of that table decides which version is set.
        ABManager::SetDebugVersion(int(std::ranges::find(names, name) - names.begin()));
        Scenes::Reload();
    }
};

class VibrationView : public RebuiltPage {
public:
    VibrationView() {
        // The inputs write straight into the palette, which goes with its scene.
        Scenes::OnLoaded().Subscribe(lifetime, [this] {
            // The view exists from registration on, so a scene can load before the page was ever
            // opened; without categories there is nothing to refresh.
            if (!Categories().empty()) Rebuild();
        });
    }

private:
    void Build() override {
        // Taken by reference, because the inputs are bound to the entries themselves and edits to
        // a copy would be lost.
        for (auto& entry : VibrationInitiator::Instance().vibrationTypes) {
            AddCategory(fmt::format("{} vibration", EnumName(entry.ingredientType)))
                .AddNumber("Intensity", entry.intensity)
                .AddNumber("Sharpnes", entry.sharpness);
        }
    }

    Object lifetime;
};

using DataBaseCommand = PageCommand<DataBaseView>;
using IDFACommand = PageCommand<IDFAView>;
using LevelCommand = PageCommand<LevelView>;
using OrderResultSettings = PageCommand<OrderResultView>;
using VersionCommand = PageCommand<VersionView>;
using VibrationSettings = PageCommand<VibrationView>;

}  // namespace

// Creating a page command also creates its view, so the vibration page listens for scene loads
// from here on, opened or not.
void RegisterGameCommands() {
    Console::Register("ClearData", std::make_unique<ClearDataCommand>());
    Console::Register("Game/Invetory", std::make_unique<DataBaseCommand>());
    Console::Register("IDFA", std::make_unique<IDFACommand>());
    Console::Register("Game/Level", std::make_unique<LevelCommand>());
    Console::Register("Game/OrderResult", std::make_unique<OrderResultSettings>());
    Console::Register("Game/ABTesting", std::make_unique<VersionCommand>());
    Console::Register("Game/Vibration", std::make_unique<VibrationSettings>());
}
