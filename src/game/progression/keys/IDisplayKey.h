#pragma once

#include "engine/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/keys/WidgetKeyProgress.h"

/// A screen that has a place for the row of keys.
class IDisplayKey {
public:
    virtual ~IDisplayKey() = default;

    /// The tint of the keys that are still missing.
    virtual Color ClosedKeyColor() const = 0;
    virtual void SetClosedKeyColor(Color color) = 0;
    /// The row on this screen; empty when it has none.
    virtual Ref<::WidgetKeyProgress> WidgetKeyProgress() const = 0;
    virtual void SetWidgetKeyProgress(Ref<::WidgetKeyProgress> row) = 0;
    /// Where the row is made.
    virtual Ref<RectTransform> KeysTargetTransform() const = 0;
    virtual void SetKeysTargetTransform(Ref<RectTransform> target) = 0;
    /// Removes the row, if there is one.
    virtual void DeactivateDisplayKey() = 0;
};

/// The plain way to be such a screen.
class KeyDisplayer : public IDisplayKey {
public:
    Color ClosedKeyColor() const override { return closedKeyColor; }
    void SetClosedKeyColor(Color color) override { closedKeyColor = color; }
    Ref<::WidgetKeyProgress> WidgetKeyProgress() const override { return keyRow; }
    void SetWidgetKeyProgress(Ref<::WidgetKeyProgress> row) override { keyRow = row; }
    Ref<RectTransform> KeysTargetTransform() const override { return keysTarget; }
    void SetKeysTargetTransform(Ref<RectTransform> target) override { keysTarget = target; }

    void DeactivateDisplayKey() override {
        if (keyRow) keyRow->Deactivate();
    }

private:
    Color closedKeyColor = Color::White;
    Ref<::WidgetKeyProgress> keyRow;
    Ref<RectTransform> keysTarget;
};
