#pragma once
// The rewarded landlord's time as the castle page and the hire offer show it.
#include <string>

// "{0:00}m {1:00}s" of the time rounded up to whole seconds; a negative time reads "00m 00s".
std::string FormatRVLandlordTime(float seconds);
