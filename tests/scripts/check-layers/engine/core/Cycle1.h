#pragma once
#include "engine/core/Cycle2.h"
