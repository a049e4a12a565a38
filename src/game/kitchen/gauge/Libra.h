#pragma once

class LibraDisplay;

/// The scale under a take-away dish. It follows the weight smoothly and praises a press that comes to rest well.
class Libra : public Component {
public:
    enum class SliderZone { None, Orange, Green, Red };

    /// The level's gauge; null when there is none, or it has no zones to judge by.
    static Libra* Current();

    void LaunchLibraDisplay(std::vector<float> zoneValues);
    void UpdateLibraValue(float libraValue) { _libraValueTarget = libraValue; }

    const std::vector<float>& ZoneValues() const { return _zoneValues; }
    Node& DisplayBarTransform() const { return *_displayBarTransform; }
    SliderZone CurrentSliderZone() const { return _currentSliderZone; }
    /// The shown value: 0 is empty and 1 the top of the bar.
    float LibraValue() const { return _libraValue; }

    Ref<LibraDisplay> _libraDisplay;
    Color perfectColor;
    Color coolColor;
    /// The point over which the phases put their quality bar.
    Ref<Node> _displayBarTransform;
    /// The widths of the orange and the green zone, as shares of the bar; the rest is red.
    std::vector<float> _zoneValues;
    /// The praise of the present press has been used.
    bool isShowMessage = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool HasZones() const { return _zoneValues.size() >= 2; }
    bool IsPraiseDue() const;
    void Praise();
    void CheckZone();

    float _libraValue = 0;
    float _libraValueTarget = 0;
    SliderZone _currentSliderZone = SliderZone::None;
    float velocity = 0;
    float previusValue = 0;
    double lastTimeShow = 0;
};
