#pragma once
// Typed values of the SDKs' analytics calls: the publisher's custom events take
// a dictionary of 32-bit or 64-bit integers, 32-bit floats, bools or strings.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace eng {

using SdkValue = std::variant<std::int32_t, std::int64_t, float, bool, std::string>;
using SdkParams = std::map<std::string, SdkValue>;

// Culture-invariant text of a value ("12", "0.5", "true", "abc").
std::string SdkValueText(const SdkValue& value);
// The value's type as a short name: "int", "long", "float", "bool", "string".
const char* SdkValueType(const SdkValue& value);

}  // namespace eng
