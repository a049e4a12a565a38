#pragma once

#include "content/customers/people/Cast.h"

class Node;

/// A `Person` with both rigs, facing +x, across the counter.
void BuildCustomer(Node& root, const CastMember& member);
