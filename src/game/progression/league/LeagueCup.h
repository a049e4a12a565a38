#pragma once

#include "engine/Core.h"

class RectTransform;

/// One league's cup in the row above the table.
class LeagueCup : public Component {
public:
    /// Makes it the cup of the league on show: large, named and glinting.
    void SetActiveState(bool immediately);
    void SetDefaultState(bool immediately);

    Ref<Node> cup;
    Ref<Node> leagueNameText;
    Ref<RectTransform> flare;

private:
    void StopAnimations();
    Task Growing();
    Task Glinting();
};
