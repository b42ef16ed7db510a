/*
 * Builds a CardLibrary from the JSON files of a directory, logging bad content and going on with
 * what remains usable. LoadDirectory parses each file once, then runs passes over all documents:
 * texts and shared results, cards with their answers, the joining of names to assets, jobs, and
 * last the pools. A Reader carries the library, the resources and the still open references from
 * pass to pass. The order matters because names are looked up in what earlier passes stored;
 * results and follow-up cards may be named before they exist, and ResolvePending settles those.
 */
#include "court/cards/CardLoader.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace {

using nlohmann::json;

// Fills the library it is given by reference, so the library must outlive the reader. SetFile only
// sets the file name put into log messages; names are shared by all files, and a card in one file
// may refer to assets of another.
class Reader {
 public:
  Reader(CardLibrary& lib, eng::Resources& res) : lib_(lib), res_(res) {}

  void Texts(const json& arr) {
    ForEachObject(arr, "texts", [&](const json& j) {
      auto t = std::make_shared<TextSO>();
      Str(j, "localizationKey", t->localizationKey);
      Str(j, "Text", t->Text);
      // The localizationKey serves as the asset's name when the entry has no name of its own.
      Add(lib_.texts, kTexts, j, t->localizationKey, t);
    });
  }

  void Outcomes(const json& arr) {
    ForEachObject(arr, "outcomes", [&](const json& j) { MakeOutcome(j); });
  }

  void Actions(const json& arr) {
    ForEachObject(arr, "actions", [&](const json& j) { MakeAction(j); });
  }

  void Jobs(const json& arr) {
    ForEachObject(arr, "jobs", [&](const json& j) {
      // Title and Description of a job hold names of text assets, not the words themselves, so the
      // texts of all files must be loaded before any job.
      auto job = std::make_shared<JobSO>();
      std::string title, description;
      Str(j, "Title", title);
      Str(j, "Description", description);
      job->Title = TextRef(title, "job title");
      job->Description = TextRef(description, "job description");
      Int(j, "IncomeAddition", job->IncomeAddition);
      Int(j, "PopulationAddition", job->PopulationAddition);
      Bool(j, "IsUsed", job->IsUsed);
      // The empty key means that a job has no substitute name: without a "name" member it is
      // reported and skipped.
      Add(lib_.jobs, kJobs, j, std::string{}, job);
    });
  }

  // Follow-up cards and shared results are named before they may be defined.
  void ResolvePending() {
    // The stored pointers lead into the lists of the answers, so every reference is filled in
    // before the erasing below, which shifts list entries and would leave these pointers on the
    // wrong ones.
    for (auto& p : pendingOutcomes_) {
      if (auto o = lib_.Outcome(p.name)) {
        p.target->Event = o;
      } else {
        Error("unknown result \"" + p.name + "\" in " + p.where);
        p.target->Event = nullptr;
      }
    }
    for (auto& p : pendingActions_) {
      if (auto a = lib_.Action(p.name)) {
        // The follow-up is kept as a weak pointer; the library's map of actions holds the card, so
        // it does not count as expired in the clean-up that follows.
        p.target->Event = a;
      } else {
        Error("unknown card \"" + p.name + "\" in " + p.where);
      }
    }
    // Drop the entries whose reference could not be resolved.
    for (auto& [name, option] : lib_.options) {
      // An answer listing results A, an unknown name and B ends up with A and B, their Possibility
      // values unchanged. Code that draws from these lists therefore meets no entry that failed to
      // resolve.
      std::erase_if(option->OutcomeList, [](const OutcomeData& d) { return !d.Event; });
      std::erase_if(option->TycoonOutcomeList, [](const OutcomeData& d) { return !d.Event; });
      std::erase_if(option->ActionList, [](const ActionData& d) { return d.Event.expired(); });
    }
    // An unknown own result leaves the card in the library with SelectedOutcome null; the card
    // itself is not removed.
    for (auto& p : pendingSelected_) {
      if (auto o = lib_.Outcome(p.name))
        p.card->SelectedOutcome = o;
      else
        Error("unknown result \"" + p.name + "\" as the own result of card " + p.card->Name());
    }
    // The pointers have served their purpose and no longer match the shortened lists, so they must
    // not survive this call.
    pendingOutcomes_.clear();
    pendingActions_.clear();
    pendingSelected_.clear();
  }

  void Pools(const json& doc) {
    // Pools only refers to assets by name and creates none, so cards, texts and jobs must all be
    // in the library by now.
    if (const auto it = doc.find("KingdomAction"); it != doc.end()) KingdomPools(*it);
    if (const auto it = doc.find("Lists"); it != doc.end()) {
      if (!it->is_object()) return Error("\"Lists\" is not an object");
      // A field named by several documents takes the list of the last one; the lists are not
      // joined.
      for (const auto& [field, names] : it->items()) lib_.lists[field] = CardList(names, field);
    }
    if (const auto it = doc.find("Cards"); it != doc.end()) {
      if (!it->is_object()) return Error("\"Cards\" is not an object");
      for (const auto& [field, name] : it->items()) {
        if (!name.is_string()) {
          Error("\"" + field + "\" does not name a card");
          continue;
        }
        // An unknown card leaves the field as it was: absent, or holding the card an earlier
        // document gave it.
        if (auto a = CardRef(name.get<std::string>(), field)) lib_.cards[field] = a;
      }
    }
    if (const auto it = doc.find("TextLists"); it != doc.end()) {
      if (!it->is_object()) return Error("\"TextLists\" is not an object");
      for (const auto& [field, names] : it->items()) {
        if (!names.is_array()) {
          Error("\"" + field + "\" is not a list of texts");
          continue;
        }
        auto& out = lib_.textLists[field];
        // Clearing makes a later document replace the list of an earlier one instead of adding to
        // it.
        out.clear();
        for (const json& n : names) {
          if (!n.is_string()) {
            Error("an entry of \"" + field + "\" does not name a text");
            continue;
          }
          if (auto t = TextRef(n.get<std::string>(), field)) out.push_back(t);
        }
      }
    }
    // Two spellings lead to the same map: KingText inside "TextManager" and "TextManager.KingText"
    // inside "Texts" both fill the key "TextManager.KingText". "Texts" is read second, so it wins
    // within one document. It is distinct from the lower-case "texts", which defines the text
    // assets.
    for (const char* owner : {"TextManager", "Texts"}) {
      const auto it = doc.find(owner);
      if (it == doc.end()) continue;
      if (!it->is_object()) {
        Error(std::string("\"") + owner + "\" is not an object");
        continue;
      }
      for (const auto& [field, name] : it->items()) {
        const std::string key = std::string(owner) == "TextManager" ? "TextManager." + field : field;
        if (!name.is_string()) {
          Error("\"" + key + "\" does not name a text");
          continue;
        }
        if (auto t = TextRef(name.get<std::string>(), key)) lib_.textFields[key] = t;
      }
    }
    for (const auto& [field, names] : doc.items()) {
      // Job lists are top-level members recognised by their ending of 8 characters. The size test
      // comes first because the unsigned subtraction would wrap for a shorter name; for
      // "A.JobList", 9 characters long, the comparison starts at index 1.
      if (field.size() < 8 || field.compare(field.size() - 8, 8, ".JobList") != 0) continue;
      if (!names.is_array()) {
        Error("\"" + field + "\" is not a list");
        continue;
      }
      // Names are appended, so a field present in several documents collects the jobs of all of
      // them in document order.
      auto& out = lib_.jobLists[field];
      for (const json& n : names) {
        if (!n.is_string()) {
          Error("an entry of \"" + field + "\" does not name a job");
          continue;
        }
        if (auto job = lib_.Job(n.get<std::string>()))
          out.push_back(job);
        else
          Error("unknown job \"" + n.get<std::string>() + "\" in " + field);
      }
    }
  }

  void SetFile(std::string file) { file_ = std::move(file); }

 private:
  static constexpr const char* kTexts = CardLoader::kTextsPath;
  static constexpr const char* kJobs = CardLoader::kJobsPath;

  // The target points to an element inside an answer's list. It stays valid because the answer is
  // already held by the library and the list is not resized between storing the pointer and
  // ResolvePending. The last member describes the answer for the error message.
  struct PendingOutcome {
    OutcomeData* target;
    std::string name;
    std::string where;
  };
  struct PendingAction {
    ActionData* target;
    std::string name;
    std::string where;
  };
  // The raw pointer relies on the library owning the card, which holds because MakeAction
  // registers a card before it stores this reference.
  struct PendingSelected {
    ActionSO* card;
    std::string name;
  };

  void Error(const std::string& msg) const { eng::Log::Error("Card content " + file_ + ": " + msg); }
  void Warning(const std::string& msg) const { eng::Log::Warning("Card content " + file_ + ": " + msg); }

  template <class F>
  void ForEachObject(const json& arr, const char* what, F&& fn) {
    // A wrong type for the whole list skips the list, while a wrong entry skips just itself and
    // the following entries are still read.
    if (!arr.is_array()) return Error(std::string("\"") + what + "\" is not a list");
    for (const json& j : arr) {
      if (!j.is_object()) {
        Error(std::string("an entry of \"") + what + "\" is not an object");
        continue;
      }
      fn(j);
    }
  }

  // Typed optional members: a member of the wrong type is reported and left at its default.
  bool Has(const json& j, const char* key) const { return j.contains(key) && !j.at(key).is_null(); }
  // Used for messages only, so it accepts entries that are not registered yet and never fails on a
  // missing or wrongly typed name.
  std::string Who(const json& j) const {
    for (const char* k : {"name", "localizationKey"})
      if (j.contains(k) && j.at(k).is_string() && !j.at(k).get<std::string>().empty())
        return j.at(k).get<std::string>();
    return "(unnamed)";
  }
  void Str(const json& j, const char* key, std::string& out) const {
    // A missing member and an explicit null both keep the default silently; only a value of
    // another type is reported. The other typed readers follow the same rule.
    if (!Has(j, key)) return;
    if (j.at(key).is_string())
      out = j.at(key).get<std::string>();
    else
      Error(std::string("\"") + key + "\" of " + Who(j) + " is not a text");
  }
  void Int(const json& j, const char* key, int& out) const {
    if (!Has(j, key)) return;
    const json& v = j.at(key);
    // The range is tested on the wide type because converting straight to int would quietly change
    // the number: 3000000000 exceeds 2147483647 and is reported. A value written as 3.0 counts as
    // a fraction and is refused too.
    if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
      out = v.get<int>();
    else
      Error(std::string("\"") + key + "\" of " + Who(j) + " is not a whole number");
  }
  void Double(const json& j, const char* key, double& out) const {
    if (!Has(j, key)) return;
    if (j.at(key).is_number())
      out = j.at(key).get<double>();
    else
      Error(std::string("\"") + key + "\" of " + Who(j) + " is not a number");
  }
  void Bool(const json& j, const char* key, bool& out) const {
    if (!Has(j, key)) return;
    if (j.at(key).is_boolean())
      out = j.at(key).get<bool>();
    else
      Error(std::string("\"") + key + "\" of " + Who(j) + " is not true or false");
  }

  // Registers a named asset unless the name is taken or missing.
  template <class T>
  bool Add(std::map<std::string, eng::AssetRef<T>>& into, const char* path, const json& j,
           const std::string& key, const eng::AssetRef<T>& asset, std::string fallbackName = {}) {
    // The name is chosen in a fixed order: own name, then key, then fallback. A "name" of the
    // wrong type is reported by Str, stays empty and so also falls through to the key.
    std::string name;
    Str(j, "name", name);
    if (name.empty()) name = key;
    if (name.empty()) name = std::move(fallbackName);
    if (name.empty()) {
      Error(std::string("an asset of ") + path + " has neither a name nor a localizationKey; skipped");
      return false;
    }
    // The first asset keeps a disputed name, so the order in which documents and entries are read
    // decides. Returning before the lines below keeps the library and the resources in step: a
    // rejected asset enters neither.
    if (into.count(name)) {
      Error("the name \"" + name + "\" is used twice in " + path + "; the later one is skipped");
      return false;
    }
    asset->SetName(name);
    into[name] = asset;
    // The same object is shared with the resources under path plus name, so members that callers
    // fill in after Add are seen through both.
    res_.Register(std::string(path) + name, asset);
    return true;
  }

  // Serves shared results and those written inside a card alike. An inline result therefore also
  // takes a name among all results, can be named from elsewhere, and needs a name or
  // localizationKey, as there is no fallback. Null tells the caller that it was rejected.
  eng::AssetRef<OutcomeSO> MakeOutcome(const json& j) {
    auto o = std::make_shared<OutcomeSO>();
    Str(j, "localizationKey", o->localizationKey);
    Str(j, "Description", o->Description);
    Double(j, "IncomeChange", o->IncomeChange);
    Double(j, "PopulationChange", o->PopulationChange);
    Int(j, "HappinessChange", o->HappinessChange);
    Bool(j, "IsIncomeRatio", o->IsIncomeRatio);
    Bool(j, "IsPopulationRatio", o->IsPopulationRatio);
    Int(j, "DiceRoll", o->DiceRoll);
    Int(j, "DiceRoll_High", o->DiceRoll_High);
    Int(j, "DiceRoll_Loww", o->DiceRoll_Loww);
    Int(j, "GeneratorIncomeChange", o->GeneratorIncomeChange);
    Int(j, "GeneratorPopulationChange", o->GeneratorPopulationChange);
    Int(j, "IQPowerChange", o->IQPowerChange);
    Int(j, "InfluencePowerChange", o->InfluencePowerChange);
    Int(j, "MilitaryPowerChange", o->MilitaryPowerChange);
    Bool(j, "IncreaseTitle", o->IncreaseTitle);
    Bool(j, "DecreaseTitle", o->DecreaseTitle);
    Int(j, "RelationChange", o->RelationChange);
    Int(j, "BaseIncomeChange", o->BaseIncomeChange);
    Int(j, "BasePopulationChange", o->BasePopulationChange);
    Bool(j, "IsKingDead", o->IsKingDead);
    Str(j, "Emoji", o->Emoji);
    if (!Add(lib_.outcomes, CardLoader::kOutcomesPath, j, o->localizationKey, o)) return nullptr;
    return o;
  }

  // An outcome list entry: {"Event": name or inline result, "Possibility": n}.
  void OutcomeEntries(const json& j, const char* key, std::vector<OutcomeData>& out,
                      const std::string& where) {
    // A missing list is normal and leaves the answer's list empty.
    if (!Has(j, key)) return;
    const json& arr = j.at(key);
    if (!arr.is_array()) return Error(std::string("\"") + key + "\" of " + where + " is not a list");
    out.reserve(arr.size());
    std::vector<std::pair<std::size_t, std::string>> named;  // entries naming a shared result
    for (const json& e : arr) {
      if (!e.is_object()) {
        Error(std::string("an entry of \"") + key + "\" of " + where + " is not an object");
        continue;
      }
      OutcomeData d;
      Int(e, "Possibility", d.Possibility);
      const json* ev = e.contains("Event") ? &e.at("Event") : nullptr;
      if (ev && ev->is_object()) {
        d.Event = MakeOutcome(*ev);
        // An inline result that Add rejected is dropped here with its Possibility, so it leaves no
        // empty entry behind.
        if (d.Event) out.push_back(d);
      } else if (ev && ev->is_string()) {
        // The index is taken before the entry is appended, so it is the entry's own position. For
        // an inline result followed by the names A and B, the list holds three entries and the
        // waiting names get the indices 1 and 2. The entry keeps its Possibility and has no result
        // until ResolvePending.
        named.emplace_back(out.size(), ev->get<std::string>());
        out.push_back(d);
      } else {
        Error(std::string("an entry of \"") + key + "\" of " + where + " has no result");
      }
    }
    // The list no longer grows: its entries can be resolved in place later.
    for (auto& [index, name] : named) pendingOutcomes_.push_back({&out[index], std::move(name), where});
  }

  // The index is the answer's position in the card, counted from 1, and is used only for the
  // fallback name: the second answer of card C without name or key becomes "C_Answer2". A rejected
  // answer returns before its lists are read, so no pending pointer leads into an object that is
  // about to be destroyed.
  eng::AssetRef<OptionSO> MakeOption(const json& j, const std::string& card, std::size_t index) {
    auto o = std::make_shared<OptionSO>();
    Str(j, "localizationKey", o->localizationKey);
    Str(j, "Description", o->Description);
    if (!Add(lib_.options, CardLoader::kOptionsPath, j, o->localizationKey, o,
             card + "_Answer" + std::to_string(index)))
      return nullptr;
    const std::string where = "answer " + o->Name();
    OutcomeEntries(j, "OutcomeList", o->OutcomeList, where);
    OutcomeEntries(j, "TycoonOutcomeList", o->TycoonOutcomeList, where);
    if (Has(j, "ActionList")) {
      const json& arr = j.at("ActionList");
      if (!arr.is_array()) {
        Error("\"ActionList\" of " + where + " is not a list");
      } else {
        // Both vectors grow together, so names[i] belongs to ActionList[i] even when bad entries
        // are left out. Pointers are taken only after the loop, once the list has its final size.
        o->ActionList.reserve(arr.size());
        std::vector<std::string> names;
        for (const json& e : arr) {
          std::string name;
          if (e.is_object()) Str(e, "Event", name);
          // One test covers an entry that is not an object, one without "Event" and one whose
          // "Event" is empty or not a text.
          if (name.empty()) {
            Error("an entry of \"ActionList\" of " + where + " names no card");
            continue;
          }
          ActionData d;
          Int(e, "Possibility", d.Possibility);
          o->ActionList.push_back(d);
          names.push_back(std::move(name));
        }
        for (std::size_t i = 0; i < o->ActionList.size(); ++i)
          pendingActions_.push_back({&o->ActionList[i], std::move(names[i]), where});
      }
    }
    Bool(j, "IsPositive", o->IsPositive);
    Bool(j, "AddMoneyText", o->AddMoneyText);
    Int(j, "MoneyAmount", o->MoneyAmount);
    Bool(j, "AddDiceText", o->AddDiceText);
    Int(j, "DiceAmount", o->DiceAmount);
    Bool(j, "isPerSec", o->isPerSec);
    Bool(j, "ShowChance", o->ShowChance);
    Int(j, "ChangePercentage", o->ChangePercentage);
    Bool(j, "IsMission", o->IsMission);
    Bool(j, "IsRewarded", o->IsRewarded);
    std::string templatePath;
    Str(j, "OptionObject", templatePath);
    if (!templatePath.empty()) {
      // A template that cannot be obtained costs only the button template; the answer is kept with
      // OptionObject null.
      o->OptionObject = res_.Load<eng::Asset>(templatePath);
      if (!o->OptionObject)
        Warning("the button template \"" + templatePath + "\" of " + where + " is not loaded");
    }
    // The test looks at the path and not at the loaded object, so a template that was named but
    // not found gives one warning instead of two.
    if (o->IsRewarded && templatePath.empty()) Warning(where + " is rewarded but has no button template");
    Bool(j, "IsEmojiActive", o->IsEmojiActive);
    Str(j, "Emoji", o->Emoji);
    return o;
  }

  void MakeAction(const json& j) {
    auto a = std::make_shared<ActionSO>();
    Str(j, "localizationKey", a->localizationKey);
    // Registering comes before the answers are read: they build fallback names from the card's
    // name, and a card rejected as a duplicate must not leave its answers and inline results in
    // the library.
    if (!Add(lib_.actions, CardLoader::kActionsPath, j, a->localizationKey, a)) return;
    Int(j, "ID", a->ID);
    if (Has(j, "TYPE")) {
      const json& t = j.at("TYPE");
      std::optional<ActionType> type;
      // The type may be written as a name or as its number: "IQ" and 7 mean the same. The upper
      // bound is tied to DICE, the last member, so a type added after it needs this line changed.
      // Anything else, such as 21, is reported and leaves ECONOMY.
      if (t.is_string()) type = ParseActionType(t.get<std::string>());
      if (t.is_number_integer()) {
        const auto v = t.get<long long>();
        if (v >= 0 && v <= static_cast<long long>(ActionType::DICE)) type = static_cast<ActionType>(v);
      }
      if (type)
        a->TYPE = *type;
      else
        Error("\"TYPE\" of " + a->Name() + " is not a card type");
    }
    // These are bit sets, taken over without a range check: a LEVEL of 5 is 1 + 4 and matches
    // Level_1 and Level_3. A missing member gives 0, which MatchesLevel never matches.
    int level = 0, stage = 0, relation = 0;
    Int(j, "LEVEL", level);
    Int(j, "STAGE", stage);
    Int(j, "RELATION", relation);
    a->LEVEL = FlagsFromBits<ActionLevel>(level);
    a->STAGE = FlagsFromBits<StageLevel>(stage);
    a->RELATION = FlagsFromBits<RelationLevel>(relation);
    Str(j, "Title", a->Title);
    Str(j, "Description", a->Description);
    if (Has(j, "OptionList")) {
      const json& arr = j.at("OptionList");
      if (!arr.is_array()) {
        Error("\"OptionList\" of " + a->Name() + " is not a list");
      } else {
        // Counting by position keeps fallback names tied to the place in the file: if the first
        // answer is skipped as malformed, the second is still number 2.
        for (std::size_t i = 0; i < arr.size(); ++i) {
          if (!arr[i].is_object()) {
            Error("an answer of " + a->Name() + " is not an object");
            continue;
          }
          if (auto o = MakeOption(arr[i], a->Name(), i + 1)) a->OptionList.push_back(o);
        }
      }
    }
    if (Has(j, "SelectedOutcome")) {
      // A named result waits for ResolvePending because it may be an inline result of a card that
      // is read later; a result written here is created at once.
      const json& s = j.at("SelectedOutcome");
      if (s.is_object())
        a->SelectedOutcome = MakeOutcome(s);
      else if (s.is_string())
        pendingSelected_.push_back({a.get(), s.get<std::string>()});
      else
        Error("\"SelectedOutcome\" of " + a->Name() + " is neither a result nor a result name");
    }
    // A SelectedOutcome that is present but unusable does not trigger this warning, since it has
    // been or will be reported on its own.
    if (!a->HasOption() && !Has(j, "SelectedOutcome"))
      Warning("card " + a->Name() + " has neither answers nor its own result and cannot be shown");
  }

  eng::AssetRef<ActionSO> CardRef(const std::string& name, const std::string& where) const {
    auto a = lib_.Action(name);
    if (!a) Error("unknown card \"" + name + "\" in " + where);
    return a;
  }
  eng::AssetRef<TextSO> TextRef(const std::string& name, const std::string& where) const {
    // An empty name means that no text was given, as for a job without a Title, so null is
    // returned without a message; only a name that leads nowhere is an error.
    if (name.empty()) return nullptr;
    auto t = lib_.Text(name);
    if (!t) Error("unknown text \"" + name + "\" in " + where);
    return t;
  }

  std::vector<ActionContainer> CardList(const json& names, const std::string& where) const {
    // Order and repeated names are kept, unknown cards are left out, and each entry starts
    // unmarked, ready for its first draw.
    std::vector<ActionContainer> out;
    if (!names.is_array()) {
      Error("\"" + where + "\" is not a list of card names");
      return out;
    }
    for (const json& n : names) {
      if (!n.is_string()) {
        Error("an entry of \"" + where + "\" is not a card name");
        continue;
      }
      if (auto a = CardRef(n.get<std::string>(), where)) out.emplace_back(a);
    }
    return out;
  }

  // {"Field": [names], ...} into the lists of one pool object.
  void FillLists(const json& j, const std::string& where,
                 std::initializer_list<std::pair<const char*, std::vector<ActionContainer>*>> fields) const {
    // Pools that the content does not mention keep what they hold, while a mentioned one is
    // replaced. The method can be const because it writes through the pointers passed in.
    if (!j.is_object()) return Error("\"" + where + "\" is not an object");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const auto& [name, list] : fields) {
        if (key != name) continue;
        *list = CardList(value, where + "." + key);
        known = true;
      }
      // Without this report a mistyped pool name would lose its cards unnoticed.
      if (!known) Error("\"" + where + "\" has no pool \"" + key + "\"");
    }
  }
  // The path grows with each level, so a message can point to a nested pool such as
  // "KingdomAction.MinisterActions.EconomyMinister.OtherActions".
  void FillClass(const json& j, const std::string& where, ActionClass& c) const {
    FillLists(j, where,
              {{"EconomyActions", &c.EconomyActions},
               {"PopulationActions", &c.PopulationActions},
               {"HappinessActions", &c.HappinessActions},
               {"OtherActions", &c.OtherActions}});
  }
  void FillFamily(const json& j, const std::string& where, FamilyAction& f) const {
    FillLists(j, where,
              {{"IQActions", &f.IQActions},
               {"MilitaryActions", &f.MilitaryActions},
               {"InfluenceActions", &f.InfluenceActions},
               {"OtherActions", &f.OtherActions}});
  }
  // Handles one level of nested pool objects: each known key hands its value, the extended path
  // and the matching target to the given function. Callers state T explicitly, as it cannot be
  // deduced from the nested braces or from a lambda.
  template <class T>
  void FillGroup(const json& j, const std::string& where,
                 std::initializer_list<std::pair<const char*, T*>> fields,
                 const std::function<void(const json&, const std::string&, T&)>& fill) const {
    if (!j.is_object()) return Error("\"" + where + "\" is not an object");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const auto& [name, target] : fields) {
        if (key != name) continue;
        fill(value, where + "." + key, *target);
        known = true;
      }
      if (!known) Error("\"" + where + "\" has no member \"" + key + "\"");
    }
  }

  void KingdomPools(const json& j) {
    KingdomAction& k = lib_.kingdomAction;
    // The family pools are reached in three levels: genders picks the sex and calls ages, ages
    // picks the age class and calls FillFamily, which fills the card lists. The lambdas are used
    // only within this call, so capturing local ones by reference holds.
    const auto ages = [this](const json& v, const std::string& w, AgeAction& a) {
      FillGroup<FamilyAction>(
          v, w,
          {{"Baby", &a.Baby},
           {"Child", &a.Child},
           {"Teenager", &a.Teenager},
           {"Adult", &a.Adult},
           {"Old", &a.Old}},
          [this](const json& x, const std::string& y, FamilyAction& f) { FillFamily(x, y, f); });
    };
    const auto genders = [&](const json& v, const std::string& w, GenderAction& g) {
      FillGroup<AgeAction>(v, w, {{"Male", &g.Male}, {"Female", &g.Female}}, ages);
    };
    const auto ministers = [this](const json& v, const std::string& w, MinisterAction& m) {
      FillGroup<ActionClass>(
          v, w,
          {{"EconomyMinister", &m.EconomyMinister},
           {"MilitaryMinister", &m.MilitaryMinister},
           {"InteriorMinister", &m.InteriorMinister},
           {"DiplomacyMinister", &m.DiplomacyMinister},
           {"ReligionMinister", &m.ReligionMinister}},
          [this](const json& x, const std::string& y, ActionClass& c) { FillClass(x, y, c); });
    };
    if (!j.is_object()) return Error("\"KingdomAction\" is not an object");
    // Keys are compared exactly, so the content has to spell them as they stand here,
    // KindgomActions included.
    for (const auto& [key, value] : j.items()) {
      if (key == "FamilyActions")
        genders(value, "KingdomAction.FamilyActions", k.FamilyActions);
      else if (key == "MinisterActions")
        ministers(value, "KingdomAction.MinisterActions", k.MinisterActions);
      else if (key == "KindgomActions")
        FillClass(value, "KingdomAction.KindgomActions", k.KindgomActions);
      else
        Error("\"KingdomAction\" has no member \"" + key + "\"");
    }
  }

  CardLibrary& lib_;
  eng::Resources& res_;
  std::string file_;
  std::vector<PendingOutcome> pendingOutcomes_;
  std::vector<PendingAction> pendingActions_;
  std::vector<PendingSelected> pendingSelected_;
};

}  // namespace

CardLibrary CardLoader::LoadDirectory(const std::filesystem::path& dir, eng::Resources& resources) {
  CardLibrary lib;
  Reader reader(lib, resources);
  // The parsed documents are kept because each is visited in several passes; the name stays with
  // its document for messages.
  std::vector<std::pair<std::string, json>> docs;
  for (const std::filesystem::path& file : eng::Files::List(dir, ".json")) {
    const std::string name = file.filename().string();
    const auto text = eng::Files::ReadAll(file);
    if (!text) {
      eng::Log::Error("Card content " + name + " could not be read");
      continue;
    }
    // With exceptions turned off, broken JSON yields a discarded value, so one bad file is logged
    // and skipped instead of ending the whole load.
    json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
      eng::Log::Error("Card content " + name + " is not a JSON object; the file is skipped");
      continue;
    }
    docs.emplace_back(name, std::move(doc));
  }
  // Texts and shared results first, then the cards, then what refers to cards.
  for (const auto& [name, doc] : docs) {
    reader.SetFile(name);
    if (doc.contains("texts")) reader.Texts(doc.at("texts"));
    if (doc.contains("outcomes")) reader.Outcomes(doc.at("outcomes"));
  }
  // A second loop over all documents is needed, as a single one would let a card in the first file
  // miss what a later file defines.
  for (const auto& [name, doc] : docs) {
    reader.SetFile(name);
    if (doc.contains("actions")) reader.Actions(doc.at("actions"));
  }
  // Pending references do not record their file, so messages from this step carry a neutral label
  // and name the answer or card instead.
  reader.SetFile("(references)");
  reader.ResolvePending();
  for (const auto& [name, doc] : docs) {
    reader.SetFile(name);
    if (doc.contains("jobs")) reader.Jobs(doc.at("jobs"));
  }
  // The pools come after the jobs of every file, because job lists are looked up directly and have
  // no later step to settle unknown names.
  for (const auto& [name, doc] : docs) {
    reader.SetFile(name);
    reader.Pools(doc);
  }
  return lib;
}

// Reads the "cards" folder below the content directory of the running engine, so the engine must
// be set up before this is called.
CardLibrary CardLoader::LoadContent() {
  eng::Engine& e = eng::Engine::Current();
  return LoadDirectory(e.Paths().contentDir / "cards", e.Resources());
}
