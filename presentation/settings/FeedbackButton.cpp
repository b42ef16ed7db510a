/*
 * Builds a mailto link from the application, device and save data when the button is clicked.
 * FeedbackLink composes the plain text first and escapes it last, so the texts above can be edited
 * without thinking about encoding.
 */
#include "presentation/settings/FeedbackButton.h"

#include <fmt/format.h>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"

void FeedbackButton::OnStart() {
  if (eng::Button* button = feedbackButton.Get())
    button->OnClick.AddListener<&FeedbackButton::SendFeedback>(this);
}

// Mirrors OnStart, so the button doesn't keep a listener to a destroyed component.
void FeedbackButton::OnDestroy() {
  if (eng::Button* button = feedbackButton.Get())
    button->OnClick.RemoveListener<&FeedbackButton::SendFeedback>(this);
}

void FeedbackButton::SendFeedback() {
  eng::Application::OpenUrl(FeedbackLink());
}

std::string FeedbackButton::FeedbackLink() const {
  const std::string version = eng::Application::Version();
  std::string installVersion = version;
  // The running version stands in both when no game data is loaded and when the lookup yields no
  // value.
  if (const auto& game = GlobalVariables::GameData.Get())
    installVersion = game->GetString("InstallVersion", version).value_or(version);
  const std::string subject = eng::Application::ProductName() + " - Feedback";
  std::string body = "\nPlease do not change below information:\nDownload Version: ";
  body += installVersion;
  body += "\nVersion: ";
  body += version;
  body += "\n";
  body += fmt::format("Platform: {}\n", eng::RuntimePlatformName(eng::Application::Platform()));
  body += "Device: ";
  body += eng::SystemInfo::DeviceModel();
  body += "\n\nPlease write your feedback here:\n";
  // Subject and body are escaped separately, so that a "&" or "?" inside them can't be taken for
  // the link's own separators.
  return "mailto:" + supportMail + "?subject=" + EscapeDataString(subject) +
         "&body=" + EscapeDataString(body);
}

std::string FeedbackButton::EscapeDataString(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Plain char may be signed, and a byte such as 0xC3 would then format as a negative number. As
    // unsigned, "é" in UTF-8 becomes %C3%A9, and a line break becomes %0A.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~';
    if (unreserved)
      out += c;
    else
      out += fmt::format("%{:02X}", byte);
  }
  return out;
}
