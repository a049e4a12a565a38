#include "content/fish/FishContent.h"

#include "content/core/MainScene.h"

void RegisterFishContent() {}

void AddFishToScene(MainScene&) {}
