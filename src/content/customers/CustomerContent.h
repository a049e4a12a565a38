#pragma once

class CookerWays;
class MainScene;
class Node;

/// Registers "Customers/<Name>" and "Portraits/<Name>" for every regular and guest, "Cooks/<Name>", and the effects
/// and icons of serving and rating.
void RegisterCustomerContent();

/// The queue, the order bubble, the rating with its tutorial, and the feedback emojis.
void AddCustomerToScene(MainScene& scene);

/// Makes the node the owner of the cooks; the caller adds their ways.
CookerWays& AddCookerWays(Node& node);
