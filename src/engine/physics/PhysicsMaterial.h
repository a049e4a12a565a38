#pragma once

/// How a surface slides and bounces. Two surfaces meet at the geometric mean of their friction, so a slippery one
/// always slides, and bounce when either does.
struct PhysicsMaterial {
    float friction = 0.6f;
    /// The share of its speed that a body keeps in a bounce, 0..1.
    float bounciness = 0;
};
