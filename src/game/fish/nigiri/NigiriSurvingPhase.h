#pragma once

#include "game/fish/nigiri/ExtruderShapeData.h"

class Camera;
class ExtrudedTube;
class NigiriFinalPart;
class SouceSurving;

/// Serves a ready-made set of nigiri, as plump as the pressing was good.
class NigiriSurvingPhase : public Component {
public:
    /// A set for each `ShapeType`.
    using Band = std::array<Prefab<>, ExtruderShapeData::ShapeTypeCount>;

    void Prepare();
    void Launch() { StartTask(Serve()); }
    const Band& BandFor(int result) const;
    /// The chosen plate's places for sauce dishes, or else its own.
    const std::vector<Ref<Node>>& SouceSurvingTranforms() const;

    Ref<Camera> eyeAnchor;
    Ref<Node> plate;
    /// A child of `plate` whose mesh renderer and collider are on in levels with no choice of plate.
    Ref<Node> _defaultPlateBody;
    /// The pieces fall from `_nigirisMainObject` to the height of this.
    Ref<Node> orign;
    Ref<Node> _nigirisMainObject;
    Curve _nigiriCurve;
    Band _nigirisEmptyPrefab, _nigirisSmallestPrefab, _nigirisSmallPrefab;
    Band _nigirisMediumPrefab, _nigirisBigPrefab, _nigirisBiggestPrefab;
    std::vector<Ref<Node>> _defaultSoucePositions;
    /// Neither has a say in what is served.
    std::shared_ptr<ExtruderShapeData> fishShapeData;
    std::vector<Ref<ExtrudedTube>> fishes;
    /// The plate has been handed on as the finished dish.
    bool isLaunched = false;

private:
    Task Serve();
    void DropPieces();
    void OnLanded(NigiriFinalPart& piece);
    void HandOnPlate();

    Ref<SouceSurving> _souceSurving;
};
