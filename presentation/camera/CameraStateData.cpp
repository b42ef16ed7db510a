/*
 * Works out the opening position on each call from the banner's present state; the stored Position
 * itself stays unchanged.
 */
#include "presentation/camera/CameraStateData.h"

#include "core/neighbours/IBannerAdManager.h"

eng::Vec3 CameraStateData::ActiveBannerOffset() const {
  const IBannerAdManager* banner = IBannerAdManager::Current();
  return banner && banner->IsBannerActive() ? bannerOffset : eng::Vec3::Zero();
}

eng::Vec3 CameraStateData::GetPosition() const {
  return Position + ActiveBannerOffset();
}
