// XML texts and files over pugixml, read without any document type declaration or entity of its own:
// a text that carries a DOCTYPE is refused, and only the five predefined entities and character
// references are expanded. Texts are bounded in size.
#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace twelve {

class XmlDocument {
 public:
  static constexpr size_t kMaxBytes = size_t{4} << 20;

  // Parses `text`; `source` names it in errors. False (see error()) when it is not well-formed XML,
  // carries a DOCTYPE, has no root element or is larger than `maxBytes`; the document is then empty.
  bool Parse(std::string_view text, std::string source = "XML", size_t maxBytes = kMaxBytes);
  // Parses the file at `path` (a regular file of at most `maxBytes`).
  bool Load(const std::string& path, size_t maxBytes = kMaxBytes);

  // The document as UTF-8 text: one element a line, indented by `indent` a level, elements without
  // content self-closed. With `declaration` the document's own declaration (or a plain one) comes
  // first; without it, none.
  std::string Text(bool declaration = true, const char* indent = "  ") const;
  // Writes Text() through an atomic replace.
  bool Save(const std::string& path) const;

  pugi::xml_document& doc() { return doc_; }
  const pugi::xml_document& doc() const { return doc_; }
  pugi::xml_node Root() const { return doc_.document_element(); }
  const std::string& error() const { return error_; }

  // Where an element is, for error lines: "/resources/board/cell[3]" (the position counts from 1
  // among the siblings of the same name).
  static std::string PathOf(pugi::xml_node node);

 private:
  bool Refuse(const std::string& what);

  pugi::xml_document doc_;
  std::string source_ = "XML";
  std::string error_;
};

}  // namespace twelve
