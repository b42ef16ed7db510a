#pragma once
#include "engine/core/Cycle1.h"
