/*
 * Plain data without logic: the member initialisers are the defaults, so constructing a new object
 * is what restores them. Settings come per device tier, with a separate set for iOS.
 */
#pragma once
// Remote-configurable defaults and the player's A/B group.
#include <cstdint>

#include <optional>
#include <string>

class RemoteConfig {
 public:
  std::int32_t ToggleShadowForAll = 2;
  std::int32_t ToggleShadowForVeryLowEnd = 0;
  std::int32_t ToggleShadowForLowEnd = 0;
  std::int32_t ToggleShadowForNormalLevel = 1;
  std::int32_t ToggleShadowForHighEnd = 0;
  // The index rises by one per tier, from 0 to 3. The iOS set has no very-low-end tier and starts
  // at 1, so tiers of the same name share an index.
  std::int32_t QualityIndexForVeryLowEnd = 0;
  std::int32_t QualityIndexForLowEnd = 1;
  std::int32_t QualityIndexForNormalLevel = 2;
  std::int32_t QualityIndexForHighEnd = 3;
  // Numbers packed into one slash-separated text; the optional can be empty, so check it before
  // reading.
  std::optional<std::string> AndroidRamValues = std::string("7.3/5.3/3.6");
  float RenderScaleForVeryLowEnd = 0.85f;
  float RenderScaleForLowEnd = 0.9f;
  float RenderScaleForNormalLevel = 1.0f;
  float RenderScaleForHighEnd = 1.0f;
  std::int32_t ToggleShadowForAllIOS = 2;
  std::int32_t ToggleShadowForLowEndIOS = 0;
  std::int32_t ToggleShadowForNormalLevelIOS = 1;
  std::int32_t ToggleShadowForHighEndIOS = 2;
  std::int32_t QualityIndexForLowEndIOS = 1;
  std::int32_t QualityIndexForNormalLevelIOS = 2;
  std::int32_t QualityIndexForHighEndIOS = 3;
  float RenderScaleForLowEndIOS = 0.9f;
  float RenderScaleForNormalLevelIOS = 1.0f;
  float RenderScaleForHighEndIOS = 1.0f;
  // The A/B group: 0, 1 or 2.
  std::int32_t DefaultControlGroup = 0;
  // Land panel variant flag.
  std::int32_t DefaultControlTest = 1;
  std::optional<std::string> DefaultLevelOrder = std::string("1/2/3/4");
  // Starts without a value, unlike DefaultLevelOrder.
  std::optional<std::string> CurrentLevelOrder;
};
