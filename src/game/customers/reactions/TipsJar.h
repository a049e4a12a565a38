#pragma once

class Node;

/// The tips jar on the table where the customer eats; null when there is none.
Node* TipsJar();
