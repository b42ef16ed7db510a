#pragma once
// The columns a row type takes from a spreadsheet page: one binding per public
// field, matched to a header of exactly the field's name.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/CellConverter.h"
#include "core/util/EnumValues.h"

template <class T>
class RowSchema {
 public:
  struct Field {
    std::string name;
    // Writes the converted cell; false when the cell could not be converted.
    std::function<bool(T&, std::string_view)> set;
  };

  explicit RowSchema(std::string typeName) : typeName_(std::move(typeName)) {}

  template <class M>
  RowSchema& Add(std::string name, M T::*member) {
    fields_.push_back({std::move(name), [member](T& row, std::string_view cell) {
                         return CellConverter::Convert(cell, row.*member);
                       }});
    return *this;
  }

  // An enumeration column: the member whose name (from nameOf) equals the
  // trimmed cell in any letter case; the first declared value's zero otherwise.
  template <class E>
  RowSchema& AddEnum(std::string name, E T::*member, std::string_view (*nameOf)(E)) {
    fields_.push_back({std::move(name), [member, nameOf](T& row, std::string_view cell) {
                         for (E value : EnumValues<E>::All()) {
                           if (CellConverter::EqualsIgnoreCase(CellConverter::Trim(cell), nameOf(value))) {
                             row.*member = value;
                             return true;
                           }
                         }
                         row.*member = E{};
                         return false;
                       }});
    return *this;
  }

  const std::string& TypeName() const { return typeName_; }
  const std::vector<Field>& Fields() const { return fields_; }
  const Field* Find(std::string_view header) const {
    for (const auto& f : fields_) {
      if (f.name == header) return &f;
    }
    return nullptr;
  }

 private:
  std::string typeName_;
  std::vector<Field> fields_;
};
