#pragma once

#include "game/core/Singleton.h"
#include "game/core/SoftLink.h"

class CityBuilder;

/// The flights between the room and the city, which it builds under its own node.
class City : public Singleton<City> {
public:
    /// Both are ignored during a flight.
    void TransferToCity();
    void TransferToRoom();
    bool IsInTransfering() const { return _isInTransfering; }

    SoftLink cityPrefabSoft;

protected:
    void Setup() override {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCityButton();
    void HideTutorial();
    Task FlyToCity();
    Task FlyToRoom();
    void BuildCity();
    void InstantiateBuilder();
    void DestroyCity();

    Ref<CityBuilder> _activeCityBuilder;
    bool _isInTransfering = false;
};
