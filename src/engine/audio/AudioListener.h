#pragma once

#include "engine/scene/Component.h"

/// The ears for sounds that have a place; it belongs on the main camera. With none, they are heard as if they had none.
class AudioListener : public Component {
public:
    /// The one enabled last, or null.
    static const AudioListener* Current();

protected:
    void OnEnable() override;
};
