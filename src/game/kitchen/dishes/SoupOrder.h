#pragma once

/// Whether the order being cooked is a soup, in which noodles weigh more and never freeze.
bool IsSoupOrder();
