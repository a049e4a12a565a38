#pragma once

/// A screen or widget that the screen manager shows and hides. Each is hidden at once before it has ever run.
class IScreenElement {
public:
    virtual ~IScreenElement() = default;

    virtual void Show(bool immediately) = 0;
    virtual void Hide(bool immediately) = 0;
};
