#pragma once
// A marker that scene objects may carry; it has no behaviour.
#include "engine/scene/Component.h"

class DetailInfo : public eng::Component {};
