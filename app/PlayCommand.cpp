#include "app/PlayCommand.h"

#include <fmt/format.h>

#include <iostream>
#include <memory>

#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"
#include "presentation/localization/LanguageTable.h"

namespace app {
namespace {

// --lang takes the codes of the game's language files ("en", "pt-BR", "zh-CN", ...).
CLI::Validator LanguageCode() {
  return CLI::Validator(
      [](std::string& code) {
        if (LanguageByCode(code)) return std::string();
        std::string valid;
        for (const LanguageInfo& l : kLanguages) valid += (valid.empty() ? "" : ", ") + std::string(l.code);
        return fmt::format("unknown language \"{}\"; the languages are {}", code, valid);
      },
      "CODE");
}

}  // namespace

Command AddPlayCommand(CLI::App& root) {
  auto opt = std::make_shared<BootOptions>();
  CLI::App* sub =
      root.add_subcommand("play", "Play in the terminal, one command at a time (reads standard input)");
  sub->add_option("--data", opt->dataDir, "Persistent data folder (default ./save)");
  sub->add_option("--content", opt->contentDir, "The game's content folder (default: the installed one)")
      ->check(CLI::ExistingDirectory);
  sub->add_option("--seed", opt->seed, "Seed of every random generator");
  sub->add_option("--platform", opt->platform, "android, ios or desktop")
      ->check(CLI::IsMember({"android", "ios", "desktop"}));
  sub->add_option("--lang", opt->lang,
                  "Device language: a code of the game's language files (en, pt-BR, ...)")
      ->check(LanguageCode());
  sub->add_flag("--fresh", opt->fresh,
                "Start a new game: remove the game's own files from the data folder first");
  sub->add_option("--ab", opt->ab, "The remote A/B value the publisher's SDK reports")
      ->check(CLI::Range(0, 2));
  sub->add_option("--memory", opt->memoryMb, "The device's memory in MB (default 4096)")
      ->check(CLI::Range(1, 1 << 20));
  sub->add_option("--safe-area", opt->safeArea, "The screen's safe area X,Y,W,H in pixels (default: all)")
      ->delimiter(',')
      ->expected(4);
  return Command{sub, [opt] { return RunPlayScript(*opt, std::cin, std::cout, false); }};
}

}  // namespace app
