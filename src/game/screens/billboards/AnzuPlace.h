#pragma once

#include "engine/Core.h"

/// Marks an advert surface that is out of use: it switches itself off.
class AnzuPlace : public Component {
protected:
    void OnEnable() override { Self().SetActive(false); }
};
