/*
 * Drives an AudioSource inside a test world and checks what the world's audio log recorded.
 * AudioRig builds the scene, the source and a half-second clip, and runs one frame before a test
 * begins. Time moves only when a test steps frames, 1/64 s each, so expected frame numbers and
 * sound ends can be counted exactly. The haptics test needs no world: it plays on its own object
 * and reads the names back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

struct AudioRig {
  testing::TestWorld world;
  AudioSource* source = nullptr;
  AssetRef<AudioClip> clip = std::make_shared<AudioClip>("Coin", 0.5f);
  AudioRig() {
    Scene& s = world.NewScene();
    source = &s.CreateObject("Sfx Coin").AddComponent<AudioSource>();
    source->SetClip(clip);
    world.Frames(1);
  }
  AudioLog& Log() { return world.Audio(); }
};

TEST(AudioSource, EveryCallIsLoggedWithClipVolumeAndFrame) {
  AudioRig rig;
  rig.source->SetVolume(0.8f);
  rig.source->SetPitch(1.25f);
  rig.source->Play();
  rig.world.Frames(2);
  rig.source->Pause();
  rig.source->UnPause();
  rig.source->PlayOneShot(std::make_shared<AudioClip>("Click", 0.1f), 0.5f);
  rig.source->Stop();
  const auto& e = rig.Log().Entries();
  // Stops here on a wrong count, since the indexed reads below would run past the end.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].action, "Play");
  EXPECT_EQ(e[0].clip, "Coin");
  EXPECT_EQ(e[0].source, "Sfx Coin");
  EXPECT_FLOAT_EQ(e[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(e[0].pitch, 1.25f);
  // The rig has already run frame 1; the two frames after Play put Pause at 3.
  EXPECT_EQ(e[0].frame, 1);
  EXPECT_EQ(e[1].action, "Pause");
  EXPECT_EQ(e[1].frame, 3);
  EXPECT_EQ(e[2].action, "UnPause");
  EXPECT_EQ(e[3].action, "PlayOneShot");
  EXPECT_EQ(e[3].clip, "Click");
  // A one-shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(e[3].volume, 0.4f);
  EXPECT_EQ(e[4].action, "Stop");
  EXPECT_EQ(rig.Log().Count("Play", "Coin"), 1);
}

TEST(AudioSource, IsPlayingEndsAfterTheClipLengthInUnscaledTime) {
  AudioRig rig;
  Time::SetTimeScale(0);  // game time stopped: sounds still end
  rig.source->Play();
  EXPECT_TRUE(rig.source->IsPlaying());
  rig.world.Frames(31);  // 31/64 s < 0.5 s
  EXPECT_TRUE(rig.source->IsPlaying());
  rig.world.Frames(1);
  EXPECT_FALSE(rig.source->IsPlaying());

  rig.source->Play();
  rig.world.Frames(16);
  rig.source->Pause();
  // Paused frames don't use up the clip: 16 before and 16 after the pause make the 32 frames of
  // 0.5 s.
  rig.world.Frames(64);
  EXPECT_FALSE(rig.source->IsPlaying());
  rig.source->UnPause();
  rig.world.Frames(15);
  EXPECT_TRUE(rig.source->IsPlaying());
  rig.world.Frames(1);
  EXPECT_FALSE(rig.source->IsPlaying());

  rig.source->SetLoop(true);
  rig.source->Play();
  rig.world.Frames(200);
  EXPECT_TRUE(rig.source->IsPlaying());
  rig.source->Stop();
  EXPECT_FALSE(rig.source->IsPlaying());
}

TEST(Haptics, TheTenPatternsAreRecordedByName) {
  Haptics h;
  h.Initialize();
  // Casting 0 upward ties the enum's numeric order to the order of the names below.
  for (int i = 0; i < kHapticPatternCount; ++i) h.Play(static_cast<HapticPattern>(i));
  EXPECT_EQ(h.Patterns(), (std::vector<std::string>{"default", "success", "warning", "failure", "light",
                                                    "medium", "heavy", "peek", "pop", "nope"}));
  EXPECT_TRUE(h.Entries().front().initialized);
}

}  // namespace
}  // namespace eng
