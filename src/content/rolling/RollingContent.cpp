#include "content/rolling/RollingContent.h"

#include "content/core/MainScene.h"

void RegisterRollingContent() {}

void AddRollingToScene(MainScene&) {}
