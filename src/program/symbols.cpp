/*
 * Cuts a symbol text into lines once and answers each lookup by scanning them from the top. Lines,
 * names and fields are views into the table's own text, so results must not outlive it. The free
 * functions then take a field list apart and read its numbers.
 */
#include "program/symbols.h"

namespace zor::prog {

SymbolTable::SymbolTable(std::string text) : text_(std::move(text)) {
  std::string_view rest(text_);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // Accepts CRLF text too; a stray '\r' would keep a header from matching.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

std::optional<std::vector<SymbolTable::Entry>> SymbolTable::Section(std::string_view header) const {
  size_t k = 0;
  while (k < lines_.size() && lines_[k] != header) ++k;
  if (k == lines_.size()) return std::nullopt;
  std::vector<Entry> entries;
  // The section ends at the next line starting with '['; blank lines and lines without '=' are
  // skipped.
  for (++k; k < lines_.size() && (lines_[k].empty() || lines_[k][0] != '['); ++k) {
    const std::string_view line = lines_[k];
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    entries.push_back(Entry{line.substr(0, eq), line.substr(eq + 1)});
  }
  return entries;
}

std::optional<std::string_view> SymbolTable::Find(std::string_view header, std::string_view name) const {
  const auto entries = Section(header);
  if (!entries) return std::nullopt;
  for (const Entry& e : *entries) {
    if (e.name == name) return e.fields;
  }
  return std::nullopt;
}

// An empty field counts: in "a,,c" field 1 is empty and field 3 is nullopt.
std::optional<std::string_view> Field(std::string_view fields, size_t k) {
  for (size_t i = 0;; ++i) {
    const size_t comma = fields.find(',');
    if (i == k) return fields.substr(0, comma);
    if (comma == std::string_view::npos) return std::nullopt;
    fields.remove_prefix(comma + 1);
  }
}

std::string_view LastField(std::string_view fields) {
  const size_t comma = fields.rfind(',');
  return comma == std::string_view::npos ? fields : fields.substr(comma + 1);
}

std::optional<int32_t> Decimal(std::string_view text) {
  // Nine digits give at most 999999999, which fits int32_t, so the loop cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  const bool negative = text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

}  // namespace zor::prog
