#pragma once
// Small helpers shared by the whole game: money text, random draws and the
// weighted choice, land groups and map stages, parsing, enum steps, map
// lookups and queue surgery. Everything is static; the shared generator is a
// process-wide static so that a new engine starts from a fresh one.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/KingdomFamily.h"
#include "core/util/EnumValues.h"
#include "core/util/MinMaxFloat.h"
#include "core/util/MinMaxInt.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class CanvasGroup;
class Transform;
class RectTransform;
}  // namespace eng

class Utility {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  // Last land id of map stages 1 to 4.
  static constexpr int landsInStage[4] = {16, 38, 60, 88};
  // Suffix per number of divisions by 1000 (index 0 to 31).
  static const std::vector<std::string>& MoneySuffixes();

  // ---- money and number text (point as decimal separator) ----
  static std::string FormatCash(double value);
  static std::string FormatCash(int value) { return FormatCash(static_cast<double>(value)); }
  static std::string FormatCash(float value) { return FormatCash(static_cast<double>(value)); }
  static std::string FormatCashDoubleDigit(double value);
  static std::string FormatCashDoubleDigit(int value) {
    return FormatCashDoubleDigit(static_cast<double>(value));
  }
  static std::string FormatCashDoubleDigit(float value) {
    return FormatCashDoubleDigit(static_cast<double>(value));
  }
  static std::string AbbreviateNumber(float number);
  // "{0}:{1:00}": whole minutes, then the remaining seconds with two digits.
  static std::string ConvertSecondsToMinutes(int seconds);
  static double TruncateToDecimalPlace(double value, int places);
  static float Remap(float value, float fromX, float fromY, float toX, float toY);
  static float ConvertAngle(float angle);

  // ---- random draws ----
  // Uniform in [min, max); min when min equals max. min above max is logged and gives min.
  static int GetRandomInt(int min, int max);
  static double GetRandomDouble(double min, double max);
  // The engine's float draw, both ends included.
  static float GetRandomFloat(float min, float max);
  static bool GetRandomBool();
  // count distinct values of [min, max] in draw order; a count above the number
  // of candidates is logged and clamped.
  static std::vector<int> GetRandomList(int min, int max, int count);
  // Reseeds the shared generator (tests, replays).
  static void SeedSharedRandom(std::uint64_t seed);

  template <class T>
  static T GetRandomEnum() {
    const auto& values = EnumValues<T>::All();
    if (values.empty()) return T{};
    return values[static_cast<std::size_t>(GetRandomInt(0, static_cast<int>(values.size())))];
  }

  template <class T>
  static T GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) {
      eng::Log::Error("Cannot select a random element from an empty List.");
      return T{};
    }
    return list[static_cast<std::size_t>(GetRandomInt(0, static_cast<int>(list.size())))];
  }
  template <class T>
  static T GetRandomElement(const std::list<T>& list) {
    if (list.empty()) {
      eng::Log::Error("Cannot select a random element from an empty LinkedList.");
      return T{};
    }
    auto it = list.begin();
    std::advance(it, GetRandomInt(0, static_cast<int>(list.size())));
    return *it;
  }

  // Uniform item of any sized collection; null and empty collections are logged
  // and give the default value.
  template <class C>
  static auto GetRandomItem(const C* collection) -> std::decay_t<decltype(*std::begin(*collection))> {
    using T = std::decay_t<decltype(*std::begin(*collection))>;
    if (collection == nullptr) {
      eng::Log::Error("Collection cannot be null. (Parameter 'collection')");
      return T{};
    }
    const auto size = static_cast<int>(std::size(*collection));
    if (size == 0) {
      eng::Log::Error("The collection is empty.");
      return T{};
    }
    auto it = std::begin(*collection);
    std::advance(it, DrawForOneCall(size));
    return *it;
  }
  template <class C>
  static auto GetRandomItem(const C& collection) {
    return GetRandomItem(&collection);
  }

  // Weighted choice over (key, weight) entries in their enumeration order: draw
  // r below the weight sum and return the first key whose running total exceeds
  // r; the default key when nothing wins (empty map, sum 0).
  template <class Map>
  static auto SelectWithProbability(const Map& weights)
      -> std::decay_t<decltype(std::begin(weights)->first)> {
    using K = std::decay_t<decltype(std::begin(weights)->first)>;
    long long sum = 0;
    for (const auto& entry : weights) sum += entry.second;
    if (sum <= 0) return K{};
    const long long capped = sum > 2147483647LL ? 2147483647LL : sum;
    const int r = GetRandomInt(0, static_cast<int>(capped));
    long long running = 0;
    for (const auto& entry : weights) {
      running += entry.second;
      if (running > r) return entry.first;
    }
    return K{};
  }

  // ---- enumerations and maps ----
  template <class T>
  static T IncreaseEnum(T value) {
    const auto& values = SortedEnumValues<T>::Get();
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
      if (values[i] == value) return values[i + 1];
    }
    return value;
  }
  template <class T>
  static T DecreaseEnum(T value) {
    const auto& values = SortedEnumValues<T>::Get();
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (values[i] == value) return values[i - 1];
    }
    return value;
  }
  template <class Map, class K>
  static auto GetValueFromKey(const Map& map, const K& key) -> std::decay_t<decltype(map.begin()->second)> {
    auto it = map.find(key);
    if (it == map.end()) return {};
    return it->second;
  }
  template <class Map, class V>
  static auto GetKeyFromValue(const Map& map, const V& value) -> std::decay_t<decltype(map.begin()->first)> {
    for (const auto& entry : map) {
      if (entry.second == value) return entry.first;
    }
    return {};
  }

  // ---- queues ----
  template <class T>
  static int FindIndexInQueue(const std::deque<T>& queue, const std::function<bool(const T&)>& predicate) {
    for (std::size_t i = 0; i < queue.size(); ++i) {
      if (predicate(queue[i])) return static_cast<int>(i);
    }
    return -1;
  }
  template <class T>
  static int FindIndexInQueue(const std::queue<T>& queue, const std::function<bool(const T&)>& predicate) {
    std::queue<T> copy = queue;
    for (int i = 0; !copy.empty(); ++i, copy.pop()) {
      if (predicate(copy.front())) return i;
    }
    return -1;
  }
  // Takes the item at that position out, the others keep their order. A bad
  // index logs "Geçersiz index!" and leaves the queue as it was.
  template <class T>
  static std::optional<T> RemoveFromQueueAtIndex(std::queue<T>& queue, int index) {
    if (index < 0 || index >= static_cast<int>(queue.size())) {
      eng::Log::Error("Geçersiz index!");
      return std::nullopt;
    }
    std::optional<T> kept;
    std::queue<T> others;
    const int count = static_cast<int>(queue.size());
    for (int i = 0; i < count; ++i) {
      T item = std::move(queue.front());
      queue.pop();
      if (i == index)
        kept = std::move(item);
      else
        others.push(std::move(item));
    }
    while (!others.empty()) {
      queue.push(std::move(others.front()));
      others.pop();
    }
    return kept;
  }
  template <class T>
  static std::optional<T> RemoveFromQueueAtIndex(std::deque<T>& queue, int index) {
    if (index < 0 || index >= static_cast<int>(queue.size())) {
      eng::Log::Error("Geçersiz index!");
      return std::nullopt;
    }
    std::optional<T> kept = std::move(queue[static_cast<std::size_t>(index)]);
    queue.erase(queue.begin() + index);
    return kept;
  }

  // ---- lands ----
  // Land group 1 to 16 of a number of lands (negative counts give 1).
  static int GetLandGroupIndex(int landCount);
  // Map stage 1 to 4 that holds the land id.
  static int GetLandMapLevel(int landId);

  // ---- parsing ----
  static int TryParseToInt(std::string_view text);
  static std::vector<int> SplitAndParseToInt(std::string_view data, std::string_view separator);
  static std::vector<float> SplitAndParseToFloat(std::string_view data, std::string_view separator);
  static MinMaxFloat CovertToMinMax(const std::vector<float>& values);
  static MinMaxInt CovertToMinMax(const std::vector<int>& values);

  // ---- effects ----
  static int GetMoneyParticleCount(double amount);
  static int GetPopulationParticleCount(double amount);
  static int GetHappinessParticleCount(int amount);

  // ---- colours ----
  static eng::Color GetKingdomColor(KingdomFamily family);
  // "#RRGGBB" in upper-case hex, for rich-text colour tags.
  static std::string GetHexaCode(eng::Color color);
  // Saturation + sChange (not clamped), value + vChange clamped to 0.2..1, alpha 1.
  static eng::Color ChangeColor(eng::Color color, float vChange = -0.5f, float sChange = 0.2f);
  // The same with the value clamped to 0.6..1.
  static eng::Color ChangeColorLimited(eng::Color color, float vChange = -0.5f, float sChange = 0.2f);
  // Component-wise mean, alpha included (an empty list gives a clear colour).
  static eng::Color CombineColors(const std::vector<eng::Color>& colors);
  static eng::Color ConvertHDRColor(float intensity, eng::Color color);

  // ---- user interface ----
  // True when the pointer (the mouse, or the first touch) is over any interface element.
  static bool IsPointerOverUIObject();
  static void ShowCanvasGroup(eng::CanvasGroup& group, float alpha = 1.0f, bool interactable = true,
                              bool blocksRaycasts = true, bool ignoreParentGroup = false);
  static void HideCanvasGroup(eng::CanvasGroup& group, float alpha = 0.0f, bool interactable = false,
                              bool blocksRaycasts = false, bool ignoreParentGroup = false);
  // Places a marker at the end of a filled bar (Z does nothing).
  static void FollowAnchoredPosition(eng::RectTransform& edge, float fillAmount,
                                     const eng::RectTransform& fill, float endMargin, Axis axis);

  // ---- motion: one frame's step, speed per second scaled by the frame time ----
  static void LookAt(eng::Transform& transform, eng::Quat targetRotation, float speed);
  static void LookAt(eng::Transform& transform, eng::Vec3 targetPoint, float speed, Axis axis);
  static void LookAt(eng::Transform& transform, const eng::Transform& target, eng::Vec3 offsetAngles,
                     float speed, Axis axis);
  static void FollowRotation(eng::Transform& transform, const eng::Transform& target, eng::Vec3 offsetAngles,
                             float speed);
  static void ObjectRotator(eng::Transform& transform, float speed, Axis axis);
  static void ObjectRotator(eng::Transform& transform, float speed, Axis axis, eng::Vec3 offsetAngles);

  // ---- curves ----
  static float CalculateLinearCurve(float t, float start, float end);
  static float CalculateBazierCurve(float t, float p0, float p1, float p2);
  static float CalculateCubicCurve(float t, float p0, float p1, float p2, float p3);
  static eng::Vec3 CalculateLinearCurve(float t, eng::Vec3 start, eng::Vec3 end);
  static eng::Vec3 CalculateBazierCurve(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2);
  static eng::Vec3 CalculateCubicCurve(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3);
  // smoothPoints + 1 points at t = i / smoothPoints.
  static std::vector<eng::Vec3> CalculateLinearCurve(eng::Vec3 start, eng::Vec3 end, int smoothPoints = 30);
  static std::vector<eng::Vec3> CalculateLinearCurve(eng::Vec3 start, const eng::Transform& end,
                                                     int smoothPoints = 30);
  static std::vector<eng::Vec3> CalculateBeziarCurve(eng::Vec3 start, const eng::Transform& end,
                                                     int smoothPoints = 30, float bazierCurveHeight = 30);
  static std::vector<eng::Vec3> CalculateCubicBeziarCurve(eng::Vec3 start, const eng::Transform& end,
                                                          int smoothPoints = 30,
                                                          float bazierCurveHeight = 30);

 private:
  // A draw in [0, size) from a generator made for one call (seeded from the shared one).
  static int DrawForOneCall(int size);
};
