#include "pdf/pdf_join.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tovak::page {
namespace {

bool IsWhite(char c) {
  return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}
bool IsDelimiter(char c) { return c != '\0' && std::strchr("()<>[]{}/%", c) != nullptr; }

struct Token {
  std::size_t start, end;  // in the document
};

// The PDF tokens of a document from a place on, comments left out: each
// string, name, number, keyword and bracket whole, so that a reference is
// never read inside a string.
class Tokens {
 public:
  Tokens(std::string_view text, std::size_t at) : text_(text), at_(at) {}

  // False at the end of the text, or at a string that does not end.
  bool Next(Token& token);
  std::string_view Text(Token token) const {
    return text_.substr(token.start, token.end - token.start);
  }

 private:
  std::string_view text_;
  std::size_t at_;
};

bool Tokens::Next(Token& token) {
  for (;;) {
    while (at_ < text_.size() && IsWhite(text_[at_])) ++at_;
    if (at_ >= text_.size()) return false;
    if (text_[at_] != '%') break;
    while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
  }
  const std::size_t start = at_;
  const char c = text_[at_];
  if (c == '(') {
    int depth = 0;
    for (; at_ < text_.size(); ++at_) {
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == '(') {
        ++depth;
      } else if (text_[at_] == ')' && --depth == 0) {
        ++at_;
        break;
      }
    }
    if (depth != 0) return false;
  } else if ((c == '<' || c == '>') && at_ + 1 < text_.size() && text_[at_ + 1] == c) {
    at_ += 2;
  } else if (c == '<') {
    const std::size_t end = text_.find('>', at_);
    if (end == std::string_view::npos) return false;
    at_ = end + 1;
  } else if (IsDelimiter(c) && c != '/') {
    ++at_;
  } else {
    // A name (its '/' and what follows), a number or a keyword.
    ++at_;
    while (at_ < text_.size() && !IsWhite(text_[at_]) && !IsDelimiter(text_[at_])) ++at_;
  }
  token = {start, at_};
  return true;
}

std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// One object of a document: its number, and where its value begins (after
// "N G obj") and ends (at "stream" or "endobj").
struct ObjectParts {
  std::uint32_t number = 0;
  std::size_t value_start = 0, value_end = 0;
};

// The object at `offset`, each reference in its value (the token of the
// object number referred to, and the number) handed to `reference`.
bool ReadObject(std::string_view text, std::size_t offset, ObjectParts& parts,
                const std::function<void(Token, std::uint32_t)>& reference) {
  Tokens tokens(text, offset);
  Token number{}, generation{}, keyword{};
  if (!tokens.Next(number) || !tokens.Next(generation) || !tokens.Next(keyword)) return false;
  const std::optional<std::uint64_t> value = WholeNumber(tokens.Text(number));
  if (!value || *value == 0 || *value > 0xFFFFFFu || tokens.Text(generation) != "0" ||
      tokens.Text(keyword) != "obj") {
    return false;
  }
  parts.number = static_cast<std::uint32_t>(*value);
  parts.value_start = keyword.end;
  std::optional<Token> before_last, last;
  Token token{};
  while (tokens.Next(token)) {
    const std::string_view word = tokens.Text(token);
    if (word == "stream" || word == "endobj") {
      parts.value_end = token.start;
      return true;
    }
    if (word == "R" && before_last && last && tokens.Text(*last) == "0") {
      if (const std::optional<std::uint64_t> to = WholeNumber(tokens.Text(*before_last))) {
        if (*to == 0 || *to > 0xFFFFFFu) return false;
        if (reference) reference(*before_last, static_cast<std::uint32_t>(*to));
      }
    }
    before_last = last;
    last = token;
  }
  return false;
}

// The references in `text` from `from` to `to` that follow the key `key`
// (a name): one for "/Pages 1 0 R", each in its array for "/Kids [...]".
std::vector<std::uint32_t> ReferencesAfter(std::string_view text, std::size_t from, std::size_t to,
                                           std::string_view key) {
  std::vector<std::uint32_t> found;
  Tokens tokens(text.substr(0, to), from);
  Token token{};
  while (tokens.Next(token) && tokens.Text(token) != key) {
  }
  Token first{};
  if (!tokens.Next(first)) return found;
  const bool array = tokens.Text(first) == "[";
  std::vector<Token> words;
  if (!array) words.push_back(first);
  while ((array || words.size() < 3) && tokens.Next(token) && tokens.Text(token) != "]") {
    words.push_back(token);
  }
  for (std::size_t i = 0; i + 2 < words.size(); i += 3) {
    const std::optional<std::uint64_t> number = WholeNumber(tokens.Text(words[i]));
    if (!number || tokens.Text(words[i + 1]) != "0" || tokens.Text(words[i + 2]) != "R") {
      return {};
    }
    found.push_back(static_cast<std::uint32_t>(*number));
  }
  return found;
}

// A document's cross-reference table and trailer, as cairo writes them.
struct Document {
  std::vector<std::uint64_t> offsets;  // by object number; 0: none
  std::uint64_t table = 0;             // the table's offset: where the last object ends
  std::uint32_t root = 0, information = 0;
};

std::optional<Document> ReadDocument(std::string_view text) {
  Document document;
  const std::size_t start = text.rfind("startxref");
  if (text.rfind("%PDF-", 0) != 0 || start == std::string_view::npos) return std::nullopt;
  Tokens tail(text, start + 9);
  Token token{};
  if (!tail.Next(token)) return std::nullopt;
  const std::optional<std::uint64_t> table = WholeNumber(tail.Text(token));
  if (!table || *table >= text.size()) return std::nullopt;
  document.table = *table;
  Tokens tokens(text, *table);
  if (!tokens.Next(token) || tokens.Text(token) != "xref") return std::nullopt;
  // Sections of "first count", then count entries of "offset generation n|f".
  while (tokens.Next(token) && tokens.Text(token) != "trailer") {
    Token count_token{};
    if (!tokens.Next(count_token)) return std::nullopt;
    const std::optional<std::uint64_t> first = WholeNumber(tokens.Text(token));
    const std::optional<std::uint64_t> count = WholeNumber(tokens.Text(count_token));
    if (!first || !count || *first + *count > 0xFFFFFFu) return std::nullopt;
    if (document.offsets.size() < *first + *count) document.offsets.resize(*first + *count);
    for (std::uint64_t i = 0; i < *count; ++i) {
      Token offset{}, generation{}, kind{};
      if (!tokens.Next(offset) || !tokens.Next(generation) || !tokens.Next(kind)) {
        return std::nullopt;
      }
      const std::optional<std::uint64_t> at = WholeNumber(tokens.Text(offset));
      if (!at || *at >= *table) return std::nullopt;
      if (tokens.Text(kind) == "n") document.offsets[*first + i] = *at;
    }
  }
  const std::size_t trailer = token.end;
  const std::vector<std::uint32_t> root = ReferencesAfter(text, trailer, text.size(), "/Root");
  const std::vector<std::uint32_t> info = ReferencesAfter(text, trailer, text.size(), "/Info");
  if (root.size() != 1 || info.size() != 1) return std::nullopt;
  document.root = root[0];
  document.information = info[0];
  for (const std::uint32_t number : {document.root, document.information}) {
    if (number >= document.offsets.size() || document.offsets[number] == 0) return std::nullopt;
  }
  return document;
}

// `text` (UTF-8) as a PDF text string: UTF-16BE after its byte order mark,
// in hexadecimal, as cairo writes the title.
std::string TextString(std::string_view text) {
  std::string out = "<FEFF";
  const auto unit = [&out](unsigned value) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", value);
    out += hex;
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    unsigned c = length == 1 ? byte : byte & (0x3Fu >> (length - 1));
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < text.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0x3Fu);
    }
    at += static_cast<std::size_t>(length);
    if (c >= 0x10000) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out + ">";
}

// The joined document's own objects: its page tree, catalog, information.
constexpr std::uint32_t kPagesObject = 1;
constexpr std::uint32_t kCatalogObject = 2;
constexpr std::uint32_t kInformationObject = 3;

}  // namespace

bool PdfJoin::Failed(const std::string& what) {
  if (error_.empty()) error_ = "cannot join the PDF: " + what;
  return false;
}

bool PdfJoin::Write(std::string_view bytes) {
  if (output_failed_ || !write_(bytes)) {
    output_failed_ = true;
    return false;
  }
  written_ += bytes.size();
  return true;
}

bool PdfJoin::Add(std::string_view text) {
  if (output_failed_ || !error_.empty()) return false;
  const std::optional<Document> document = ReadDocument(text);
  if (!document) return Failed("a document is not as cairo writes it");
  const std::vector<std::uint64_t>& offsets = document->offsets;
  // Its objects by place, each ending where the next begins.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> objects;
  for (std::uint32_t number = 1; number < offsets.size(); ++number) {
    if (offsets[number] != 0) objects.emplace_back(offsets[number], number);
  }
  std::sort(objects.begin(), objects.end());
  const auto end_of = [&](std::size_t i) {
    return i + 1 < objects.size() ? objects[i + 1].first : document->table;
  };
  const auto object_text = [&](std::uint32_t number) {
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [&](const auto& object) { return object.second == number; });
    const std::size_t i = static_cast<std::size_t>(at - objects.begin());
    return std::pair<std::size_t, std::size_t>(at->first, end_of(i));
  };

  // The page tree (one level, as cairo makes it), found from the catalog.
  ObjectParts parts;
  const auto [root_at, root_end] = object_text(document->root);
  if (!ReadObject(text, root_at, parts, nullptr)) return Failed("no catalog");
  const std::vector<std::uint32_t> tree =
      ReferencesAfter(text, parts.value_start, parts.value_end, "/Pages");
  if (tree.size() != 1 || tree[0] >= offsets.size() || offsets[tree[0]] == 0) {
    return Failed("no page tree");
  }
  const auto [tree_at, tree_end] = object_text(tree[0]);
  if (!ReadObject(text, tree_at, parts, nullptr)) return Failed("no page tree");
  const std::vector<std::uint32_t> kids =
      ReferencesAfter(text, parts.value_start, parts.value_end, "/Kids");

  // The document's other objects numbered on from those out already.
  if (offsets_.size() < kInformationObject) offsets_.resize(kInformationObject);
  std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
  renumbered[tree[0]] = kPagesObject;
  for (const auto& [at, number] : objects) {
    if (number == document->root || number == document->information || number == tree[0]) {
      continue;
    }
    offsets_.push_back(0);
    renumbered[number] = static_cast<std::uint32_t>(offsets_.size());
  }
  for (const std::uint32_t kid : kids) {
    const auto found = renumbered.find(kid);
    if (found == renumbered.end() || found->second == kPagesObject) return Failed("no page");
    pages_.push_back(found->second);
  }

  std::string out;
  if (written_ == 0) out.append(text.substr(0, objects.front().first));  // the header
  if (information_.empty()) {
    const auto [info_at, info_end] = object_text(document->information);
    if (!ReadObject(text, info_at, parts, [&](Token, std::uint32_t) { parts.number = 0; }) ||
        parts.number == 0) {
      return Failed("no document information");
    }
    std::string_view value = text.substr(parts.value_start, parts.value_end - parts.value_start);
    const std::size_t open = value.find("<<");
    const std::size_t close = value.rfind(">>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      return Failed("no document information");
    }
    information_ = std::string(value.substr(open + 2, close - open - 2));
  }
  bool read = true;
  for (std::size_t i = 0; i < objects.size() && read; ++i) {
    const auto found = renumbered.find(objects[i].second);
    if (found == renumbered.end() || found->second == kPagesObject) continue;
    offsets_[found->second - 1] = written_ + out.size();
    out += std::to_string(found->second);
    out += " 0 obj";
    std::size_t copied = std::string_view::npos;
    read = ReadObject(text, objects[i].first, parts,
                      [&](Token number, std::uint32_t to) {
                        const auto target = renumbered.find(to);
                        if (target == renumbered.end()) {
                          read = false;
                          return;
                        }
                        if (copied == std::string_view::npos) copied = parts.value_start;
                        out.append(text.substr(copied, number.start - copied));
                        out += std::to_string(target->second);
                        copied = number.end;
                      }) &&
           read;
    if (copied == std::string_view::npos) copied = parts.value_start;
    // The rest of the value, then its stream as it is, "endobj" and the
    // line after it.
    out.append(text.substr(copied, end_of(i) - copied));
  }
  if (!read) return Failed("an object refers to none of its document");
  return Write(out);
}

bool PdfJoin::Finish(std::string_view title) {
  if (output_failed_ || !error_.empty()) return false;
  if (written_ == 0) return Failed("no document");
  // Appended piece by piece: no temporary strings.
  std::string out;
  offsets_[kPagesObject - 1] = written_;
  out += "1 0 obj\n<< /Type /Pages\n   /Kids [";
  for (const std::uint32_t page : pages_) {
    out += ' ';
    out += std::to_string(page);
    out += " 0 R";
  }
  out += " ]\n   /Count ";
  out += std::to_string(pages_.size());
  out += "\n>>\nendobj\n";
  offsets_[kCatalogObject - 1] = written_ + out.size();
  out += "2 0 obj\n<< /Type /Catalog\n   /Pages 1 0 R\n>>\nendobj\n";
  offsets_[kInformationObject - 1] = written_ + out.size();
  out += "3 0 obj\n<< /Title ";
  out += TextString(title);
  out += "\n  ";
  out += information_;
  out += ">>\nendobj\n";
  const std::uint64_t table = written_ + out.size();
  const std::string size = std::to_string(offsets_.size() + 1);
  out += "xref\n0 ";
  out += size;
  out += "\n0000000000 65535 f \n";
  for (const std::uint64_t offset : offsets_) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                  static_cast<unsigned long long>(offset));
    out += entry;
  }
  out += "trailer\n<< /Size ";
  out += size;
  out += "\n   /Root 2 0 R\n   /Info 3 0 R\n>>\nstartxref\n";
  out += std::to_string(table);
  out += "\n%%EOF\n";
  return Write(out);
}

}  // namespace tovak::page
