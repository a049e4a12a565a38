#pragma once

/// Shows how full a container is.
class Filler : public Component {
public:
    /// From 0, empty, to 1.
    virtual void SetFillAmount(float amount) = 0;
    virtual void SetShakingAmount(float amount) = 0;
};
