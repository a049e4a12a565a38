#pragma once

#include "engine/Core.h"

class OrderTable;
class PersonsQueue;

/// Serves the first customer of `queue` at `table`, goes through the reward screens that are due, completes the level
/// and ends on the next level's start screen.
Task EndOfOrder(Ref<OrderTable> table, Ref<PersonsQueue> queue);
