#pragma once
// Options of the main program's commands whose values are numbers, read as
// app/Numbers.h reads them (CLI11's own conversion would take "0x10", "-1"
// for an unsigned value, or "" as 0).
//
//   app::AddWholeOption(*sub, "--ab", opt->ab, 0, 2, "The remote A/B value");
#include <CLI/CLI.hpp>
#include <string>

#include "app/Numbers.h"

namespace app {

template <class Int>
CLI::Option* AddWholeOption(CLI::App& command, const std::string& name, Int& target, Int min, Int max,
                            const std::string& help) {
  return command
      .add_option_function<std::string>(
          name,
          [&target, min, max](const std::string& text) {
            std::string why;
            if (auto value = ReadWhole<Int>(text, min, max, why)) target = *value;
          },
          help)
      ->check(CLI::Validator(
          [min, max](std::string& text) {
            std::string why;
            return ReadWhole<Int>(text, min, max, why) ? std::string() : why;
          },
          "N"));
}

}  // namespace app
