/*
 * Pins the exact text that CompatFormat produces for numbers and for composite format strings.
 * Float and Double give the default text, Number and Integer apply one format to one value, and
 * Format fills numbered items, applying the same kind of formats inside them. Malformed items are
 * reported through the log, which the last test captures, and don't stop the call.
 */
#include "engine/core/CompatFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace {

using eng::CompatFormat;

TEST(CompatFormat, DefaultFloatTextIsShortestRoundTrip) {
  struct Case {
    float in;
    const char* text;
  };
  // Size alone doesn't bring in the exponent: 1e7f becomes 1E+07 with one significant digit, while
  // 12345678, of the same magnitude, needs all eight digits and is written out.
  for (Case c : {Case{0.1f, "0.1"}, Case{1.0f, "1"}, Case{-2.5f, "-2.5"}, Case{1.0f / 3, "0.33333334"},
                 Case{1234567.0f, "1234567"}, Case{1e7f, "1E+07"}, Case{12345678.0f, "12345678"},
                 Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"}, Case{1.5e-7f, "1.5E-07"}, Case{0.0f, "0"},
                 Case{std::numeric_limits<float>::infinity(), "Infinity"}, Case{NAN, "NaN"}})
    EXPECT_EQ(CompatFormat::Float(c.in), c.text) << c.text;
  EXPECT_EQ(CompatFormat::Double(0.1), "0.1");
  EXPECT_EQ(CompatFormat::Double(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(CompatFormat::Double(1e15), "1E+15");
  EXPECT_EQ(CompatFormat::Double(123456789012345.0), "123456789012345");
  EXPECT_EQ(CompatFormat::Double(-1e-10), "-1E-10");
}

TEST(CompatFormat, StandardAndCustomFormats) {
  struct Case {
    double in;
    const char* format;
    const char* text;
  };
  // Ties round away from zero here, so 2.5 gives 3 and -2.5 gives -3, unlike
  // CompatMath::RoundToEven. The tie is judged on the stored binary value: 0.125 is exact and
  // gives 0.13, but 1.005 is stored slightly below and gives 1.00. A negative that rounds to zero
  // loses its sign.
  const Case cases[] = {
      {2.5, "F0", "3"},
      {3.5, "F0", "4"},
      {-2.5, "F0", "-3"},
      {1.005, "F2", "1.00"},
      {0.125, "F2", "0.13"},
      {1.25, "F1", "1.3"},
      {1.0, "F2", "1.00"},
      {12.3456, "F", "12.35"},
      {-0.001, "F2", "0.00"},
      {999.96, "F1", "1000.0"},
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5, "N0", "-1,235"},
      {0.5, "0.0", "0.5"},
      {2.25, "0.0", "2.3"},
      {7, "00", "07"},
      {123, "00", "123"},
      {3.14159, "0.##", "3.14"},
      {3.1, "0.##", "3.1"},
      {3, "0.##", "3"},
      {0.456, "#.#", ".5"},
      {1234.5, "#,##0.0", "1,234.5"},
      {0.256, "0%", "26%"},
      {5, "x0.0", "x5.0"},
      {2.5, "", "2.5"},
      {2.5, "G", "2.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompatFormat::Number(c.in, c.format), c.text) << c.in << " " << c.format;
  EXPECT_EQ(CompatFormat::Fixed(0.1f, 9), "0.100000001");  // a float's exact value
  EXPECT_EQ(CompatFormat::Integer(7, "D3"), "007");
  // The precision counts digits only; the minus sign comes on top.
  EXPECT_EQ(CompatFormat::Integer(-7, "D3"), "-007");
  EXPECT_EQ(CompatFormat::Integer(1500, "N0"), "1,500");
  EXPECT_EQ(CompatFormat::Integer(42, "F1"), "42.0");
  // The magnitude of INT64_MIN doesn't fit in int64_t, so negating it before printing would
  // overflow.
  EXPECT_EQ(CompatFormat::Integer(INT64_MIN), "-9223372036854775808");
}

TEST(CompatFormat, CompositeFormatting) {
  EXPECT_EQ(CompatFormat::Format("{0:F1} / {1}", 2.25, 10), "2.3 / 10");
  EXPECT_EQ(CompatFormat::Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(CompatFormat::Format("{0} {1} {2}", 0.1f, true, std::string("s")), "0.1 True s");
  // A positive width aligns right and a negative one left. The format runs first: 1.5 becomes the
  // four characters 1.50, then two spaces fill it to six.
  EXPECT_EQ(CompatFormat::Format("[{0,4}] [{0,-4}] [{1,6:F2}]", 7, 1.5), "[   7] [7   ] [  1.50]");
  EXPECT_EQ(CompatFormat::Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(CompatFormat::Format("Lv.{0:00}", 3u), "Lv.03");
}

TEST(CompatFormat, BadItemsAreLoggedAndWrittenAsTheyStand) {
  eng::LogCapture logs;
  // The good item is still filled in; only the one without an argument stays as written.
  EXPECT_EQ(CompatFormat::Format("{0} {1}", 1), "1 {1}");
  EXPECT_EQ(CompatFormat::Format("{x}", 1), "{x}");
  EXPECT_EQ(CompatFormat::Format("open {0", 1), "open {0");
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 3);
}

}  // namespace
