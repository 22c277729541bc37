// The symbol file of a downloaded program, read once: sections headed by a
// "[...]" line, entries "name=fields".  Lines are taken whole, however long
// (a function's source path can pass any fixed line buffer).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zor::prog {

class SymbolTable {
 public:
  SymbolTable() = default;
  explicit SymbolTable(std::string text);

  struct Entry {
    std::string_view name;    // before the first '='
    std::string_view fields;  // after it
  };
  // The entries of the first section headed exactly by header; nullopt when
  // there is no such section.
  std::optional<std::vector<Entry>> Section(std::string_view header) const;
  // The fields of name in that section; nullopt when either is missing.
  std::optional<std::string_view> Find(std::string_view header, std::string_view name) const;

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

// Field k (from 0) of "a,b,c"; nullopt when there are fewer.
std::optional<std::string_view> Field(std::string_view fields, size_t k);
// The last field (a function line's return type follows a path that may
// itself hold commas).
std::string_view LastField(std::string_view fields);
// A decimal number of at most nine characters (an optional '-', digits).
std::optional<int32_t> Decimal(std::string_view text);

}  // namespace zor::prog
