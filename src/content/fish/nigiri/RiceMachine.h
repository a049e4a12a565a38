#pragma once

class NigiriPhase;
class Node;

/// The height at which rice lies on a bed, and where the machine's track runs beside the beds.
constexpr float RiceBedTop = 0.55f, RiceMachineX = -5;

/// Makes `node`, which stands under the nozzle, the phase's machine.
void AddRiceMachine(Node& node, NigiriPhase& phase);
