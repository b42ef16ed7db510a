#pragma once
// The settings panel's feedback button: opens the player's mail program on a
// pre-filled message to the support address, with the product name in the
// subject and the versions, platform and device in the body.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class FeedbackButton : public eng::Component {
 public:
  eng::Ref<eng::Button> feedbackButton;
  // The support mail address (a setting of the game).
  std::string supportMail;

  void OnStart() override;
  void OnDestroy() override;

  // Hands the feedback link to the platform; nothing is reported when no
  // mail program answers.
  void SendFeedback();
  // "mailto:<address>?subject=<encoded subject>&body=<encoded body>".
  std::string FeedbackLink() const;

  // Every character but letters, digits and "-._~" as %XX of its UTF-8 bytes.
  static std::string EscapeDataString(const std::string& text);
};
