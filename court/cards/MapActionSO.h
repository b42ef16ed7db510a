#pragma once
// A scene component of the map's card objects; it holds nothing and does nothing.
#include "engine/scene/Component.h"

class MapActionSO : public eng::Component {};
