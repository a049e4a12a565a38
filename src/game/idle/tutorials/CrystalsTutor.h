#pragma once

#include "engine/Core.h"

class Camera;
class RoomItem;
class WidgetCrystalsTutor;

/// Has the player buy one upgrade with crystals, and then shows where they are counted. It shares the room's node.
class CrystalsTutor : public Component {
public:
    /// Starts when the level has come, and the item's button shows a price in crystals that the player can pay.
    void StartTutorialIfDue();
    void StartTutorial();
    /// Undoes all that it has done to the screen and the camera.
    void Cancel();
    bool IsTutor() const { return tutorial.IsRunning(); }

    Ref<RoomItem> upgradedRoomItem;
    /// At the height of the room's camera, and with its rotation and lens.
    Ref<Camera> tutorCameraPos;

private:
    void OnCreate() override;
    Task Tutorial();
    Task WaitForUpgrade();
    Task ShowCounter();
    /// Draws a node above the shade; with `takesTaps` it can be pressed there too.
    void Lift(Node& node, bool takesTaps);
    void LowerAll();

    Ref<WidgetCrystalsTutor> widgetCrystalsTutor;
    TaskHandle tutorial;
    /// What `Lift` has added.
    std::vector<Ref<Component>> lifts;
};
