#pragma once
#include "court/Card.h"
