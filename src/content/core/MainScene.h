#pragma once

#include "content/kit/ui/Place.h"
#include "game/core/screens/IScreenElement.h"
#include "game/core/screens/TypeScreen.h"

class GameCycle;
class Runtime;
class UIScreens;

/// The layers of the interface from back to front, each a child of the canvas. The input relay lies behind them all.
enum class UiLayer {
    Play,      ///< What belongs to one mini-game or follows the scene: its screen, bars, the order bubble.
    Hud,       ///< The gameplay displays.
    Menus,     ///< The start screen, results, room, city, shop and league.
    Rewards,   ///< Presents, loot boxes, tips and progress.
    Wallet,    ///< Money, and what flies to it.
    Tutorial,  ///< Tips and hands.
    Popups,    ///< Pause, rating and other dialogues.
    System,    ///< Curtains and the no-internet popup.
    Count,
};

/// The main scene while it is being built; every feature adds its own part. Nothing runs yet, so no `Instance()`.
class MainScene {
public:
    /// Begins with the core's managers, the camera and the empty canvas.
    explicit MainScene(Node& root);

    Node& Root() const { return root; }
    /// A new node at the top of the scene.
    Node& AddNode(std::string name, Vec3 position = {}) { return root.AddChild(std::move(name), position); }
    /// A component on a new node at the top of the scene.
    template <class T>
    T& AddManager(std::string name) {
        return AddNode(std::move(name)).Add<T>();
    }

    Node& Layer(UiLayer layer) const { return *layers.at(size_t(layer)); }
    /// A screen or widget on a new full-screen node, shown as part of these screen types.
    template <class T>
    T& AddElement(UiLayer layer, std::string name, std::initializer_list<TypeScreen> shownIn = {}) {
        T& element = Ui::Group(Layer(layer), std::move(name)).Add<T>();
        Compose(element, shownIn);
        return element;
    }
    /// Makes an element part of these screen types. Elements are shown in the order they were added.
    void Compose(IScreenElement& element, std::initializer_list<TypeScreen> shownIn);

    /// The node of the main camera.
    Node& CameraNode() const { return *camera; }
    GameCycle& Cycle() const { return *cycle; }
    Runtime& LevelRuntime() const { return *runtime; }

    /// Moves the runtime to the end, so that everything else has started when it loads the first level.
    void Finish();

private:
    void AddCanvas();

    Node& root;
    Node* camera = nullptr;
    GameCycle* cycle = nullptr;
    Runtime* runtime = nullptr;
    UIScreens* screens = nullptr;
    std::vector<Node*> layers;
};
