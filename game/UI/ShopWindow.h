#pragma once
#include "engine/core/Component.h"

// Marks the menu's shop window.
class ShopWindow : public eng::Component {};
