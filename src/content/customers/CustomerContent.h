#pragma once

class CookerWays;
class Node;
class PersonsQueue;

/// Registers "Customers/<Name>" and "Portraits/<Name>" for every regular and guest, "Cooks/<Name>", and the effects
/// and icons of serving and rating.
void RegisterCustomerContent();

/// Makes the node the scene's queue. It belongs on an order table's anchor: on the floor, where the head stands.
PersonsQueue& AddPersonsQueue(Node& node);

/// Makes the node the owner of the cooks; the caller adds their ways.
CookerWays& AddCookerWays(Node& node);
