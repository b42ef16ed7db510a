#pragma once
// The boot scene (build index 0), where the game starts: the splash screen
// with the crest and the progress bar, and the boot controller that learns
// the player's A/B group, refreshes the content when the settings ask for it
// and hands over to the game scene.
namespace eng {
class Scene;
}

namespace app {

inline constexpr const char* kBootSceneName = "Boot";
inline constexpr int kBootSceneBuildIndex = 0;
// The splash screen's progress bar, an image filled from 0 to 1.
inline constexpr const char* kSplashBarPath = "SplashCanvas/SplashBar";

void BuildBootScene(eng::Scene& scene);

}  // namespace app
