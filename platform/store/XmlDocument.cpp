// pugixml never loads outside documents or expands entities of a DTD; refusing a DOCTYPE outright keeps
// a text from relying on declarations that would silently not apply.
#include "platform/store/XmlDocument.h"

#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace twelve {

// Holds one pugixml tree, filled from text or a file and written back as text. Load reads the file
// and hands its content to Parse, and a failure in either ends here, where the tree is emptied,
// the message gets the source name in front and false comes back for the caller to return. The
// source name must therefore be set before this is called.
bool XmlDocument::Refuse(const std::string& what) {
  doc_.reset();
  error_ = Log::Cat(source_, ": ", what);
  return false;
}

bool XmlDocument::Parse(std::string_view text, std::string source, size_t maxBytes) {
  doc_.reset();
  source_ = std::move(source);
  error_.clear();
  if (text.size() > maxBytes) return Refuse(Log::Cat(text.size(), " bytes, more than the ", maxBytes, " allowed"));
  // Without parse_doctype pugixml skips a DOCTYPE silently, and the check below would find no node
  // to refuse. parse_declaration keeps the declaration as a node, so Text can print it back.
  const unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype;
  pugi::xml_parse_result result = doc_.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!result) return Refuse(Log::Cat(result.description(), " at byte ", result.offset));
  for (pugi::xml_node child : doc_.children()) {
    if (child.type() == pugi::node_doctype) return Refuse("a document type declaration is not accepted");
  }
  return true;
}

bool XmlDocument::Load(const std::string& path, size_t maxBytes) {
  std::string text;
  if (!Files::ReadAll(path, text, maxBytes)) {
    // Parse, which normally sets the source name, is not reached on this path, so the error would
    // otherwise name the previous source.
    source_ = path;
    return Refuse("cannot be read");
  }
  return Parse(text, path, maxBytes);
}

std::string XmlDocument::Text(bool declaration, const char* indent) const {
  std::ostringstream out;
  const unsigned flags = pugi::format_indent | pugi::format_no_declaration;
  bool hasDeclaration = false;
  for (pugi::xml_node child : doc_.children()) hasDeclaration |= child.type() == pugi::node_declaration;
  // Added only when the tree has no declaration node; the loop below prints an existing one, so
  // the text never carries two.
  if (declaration && !hasDeclaration) out << "<?xml version=\"1.0\"?>\n";
  for (pugi::xml_node child : doc_.children()) {
    if (!declaration && child.type() == pugi::node_declaration) continue;
    child.print(out, indent, flags, pugi::encoding_utf8);
  }
  return out.str();
}

bool XmlDocument::Save(const std::string& path) const { return Files::WriteAtomic(path, Text()); }

std::string XmlDocument::PathOf(pugi::xml_node node) {
  std::vector<std::string> steps;
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    int position = 1, same = 0;
    // Counts the siblings of the same name: for the third of five cells, same ends at 5 and
    // position at 3, giving "cell[3]". A lone cell stays "cell".
    for (pugi::xml_node s = node.parent().child(node.name()); s; s = s.next_sibling(node.name())) {
      ++same;
      if (s == node) position = same;
    }
    steps.push_back(same > 1 ? Log::Cat(node.name(), "[", position, "]") : std::string(node.name()));
  }
  std::string path;
  // The steps were gathered from the node up to the root, so they are joined in reverse.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += "/" + *it;
  return path.empty() ? "/" : path;
}

}  // namespace twelve
