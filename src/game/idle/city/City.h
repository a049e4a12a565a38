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
    /// Like the flight back, it may wait for an interstitial, and is dropped if the player is elsewhere by then.
    void OpenLeague();
    bool IsInTransfering() const { return _isInTransfering; }

    SoftLink cityPrefabSoft;

protected:
    void Setup() override {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCityButton();
    /// Whether the city stands, with its own screen up and no flight under way.
    bool CanLeave() const;
    void Leave(Action move);
    void HideTutorial();
    Task FlyToCity();
    Task FlyToRoom();
    void BuildCity();
    void InstantiateBuilder();
    void DestroyCity();

    Ref<CityBuilder> _activeCityBuilder;
    bool _isInTransfering = false;
};
