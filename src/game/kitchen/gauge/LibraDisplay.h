#pragma once

class LayoutElement;
class UiSlider;
class UiText;

/// The face of the weighing gauge: its coloured zones, its pointer and its word of praise.
class LibraDisplay : public Component {
public:
    /// Takes one width for each zone, as a share of the bar, and hides the label.
    void InitializeZones(const std::vector<float>& width);
    void UpdateProgress(float sliderValue);
    void ShowMessage(const std::string& message, Color color, Action onHide = {});

    std::vector<Ref<LayoutElement>> _zones;
    /// Takes the share of the bar that the zones leave.
    Ref<LayoutElement> _restZone;
    Ref<UiSlider> _progressSlider;
    Ref<UiText> _resultLabel;
};
