#pragma once
#include "core/Save.h"
