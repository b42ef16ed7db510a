#pragma once
// What the game's file access offers: Save (a record graph, a file name) and
// Load (generic in the root record type, a file name); both throw
// Wrenfall::SaveLoadManager::SaveFileError on any failure, Load also when the
// file is missing or its root is of another class. Exists and KeepAside let
// the callers set an unreadable file aside before they replace it.
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

class GameData;

template <class F>
concept IDataManagerFacade = requires(const F& f, const GameData& g, std::string_view name) {
  f.Save(g, name);
  { f.template Load<GameData>(name) } -> std::same_as<std::shared_ptr<GameData>>;
  { f.Exists(name) } -> std::same_as<bool>;
  { f.KeepAside(name) } -> std::same_as<std::optional<std::filesystem::path>>;
};
