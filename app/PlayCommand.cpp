/*
 * Declares the options of the play subcommand and stores their values in one BootOptions. Parsing
 * the command line fills it; the returned closure then passes it to RunPlayScript with standard
 * input as the source of commands. The closure must therefore run after a successful parse.
 */
#include "app/PlayCommand.h"

#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/SafeArea.h"
#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"
#include "presentation/localization/LanguageTable.h"

namespace app {
namespace {

// --lang takes the codes of the game's language files ("en", "pt-BR", "zh-CN", ...).
CLI::Validator LanguageCode() {
  // CLI11 takes an empty string as accepted and any other text as the reason for refusal.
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
  // Shared, because the options write into it and the closure reads it after this function has
  // returned.
  auto opt = std::make_shared<BootOptions>();
  CLI::App* sub =
      root.add_subcommand("play", "Play in the terminal, one command at a time (reads standard input)");
  sub->add_option("--data", opt->dataDir, "Persistent data folder (default ./save)");
  sub->add_option("--content", opt->contentDir, "The game's content folder (default: the installed one)")
      ->check(CLI::ExistingDirectory);
  AddWholeOption<std::uint64_t>(*sub, "--seed", opt->seed, 0, UINT64_MAX, "Seed of every random generator");
  sub->add_option("--platform", opt->platform, "android, ios or desktop")
      ->check(CLI::IsMember({"android", "ios", "desktop"}));
  sub->add_option("--lang", opt->lang,
                  "Device language: a code of the game's language files (en, pt-BR, ...)")
      ->check(LanguageCode());
  sub->add_flag("--fresh", opt->fresh,
                "Start a new game: remove the game's own files from the data folder first");
  // The range leaves out -1, the default in BootOptions, so StartGame can tell that no value was
  // given.
  AddWholeOption(*sub, "--ab", opt->ab, 0, 2, "The remote A/B value the publisher's SDK reports");
  AddWholeOption(*sub, "--memory", opt->memoryMb, 1, 1 << 20, "The device's memory in MB (default 4096)");
  sub->add_option_function<std::vector<std::string>>(
         "--safe-area",
         [opt](const std::vector<std::string>& words) {
           std::string why;
           const auto area = ReadSafeArea(words, why);
           // The count of four is fixed below, so this refuses bad values, such as the zero height
           // in "0,0,100,0". The exception is a CLI::ParseError, which main turns into the usage
           // exit code.
           if (!area) throw CLI::ValidationError("--safe-area", why);
           opt->safeArea.assign(area->begin(), area->end());
         },
         "The screen's safe area X,Y,W,H in pixels (default: all)")
      ->delimiter(',')
      ->expected(4);
  // The last argument is false here and true for `run --script`, the batch case.
  return Command{sub, [opt] { return RunPlayScript(*opt, std::cin, std::cout, false); }};
}

}  // namespace app
