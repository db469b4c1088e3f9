#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The settings file's own small XML document: a tree of elements with their attributes and
// character content, the entity table and the DTD attribute defaults of the parsed text, and its
// processing instructions. Every name and text of a document lives either in the source text it
// was parsed from or in the document's own arena, so a whole document, however deep, is released
// at once without walking the tree.

namespace zpk::settingsfile {

class XmlDocument;

struct XmlAttribute {
  std::string_view name;
  std::string_view value;
  XmlAttribute* next = nullptr;
};

// One element. Children are linked in two orders at once: by name group (Child, then Sibling for
// the first element of each further name, Next within one name, in insertion order) and in
// document order (FirstInOrder, then Ordered, sorted by offset).
class XmlNode {
 public:
  std::string_view Name() const { return name_; }
  std::string_view Text() const { return text_; }
  // Position in the parent's text at which this element stands.
  size_t Offset() const { return offset_; }
  XmlNode* Next() const { return next_; }
  XmlNode* Sibling() const { return sibling_; }
  XmlNode* Ordered() const { return ordered_; }
  XmlNode* Child() const { return child_; }
  XmlNode* FirstInOrder() const { return firstOrdered_; }
  XmlNode* Parent() const { return parent_; }
  const XmlAttribute* Attributes() const { return attrHead_; }
  XmlDocument& Document() const { return *document_; }

 private:
  friend class XmlDocument;
  XmlNode(XmlDocument* document, std::string_view name, size_t offset)
      : document_(document), name_(name), offset_(offset) {}

  XmlDocument* document_;
  std::string_view name_;
  std::string_view text_;
  size_t offset_;
  XmlAttribute* attrHead_ = nullptr;
  XmlAttribute* attrTail_ = nullptr;
  XmlNode* next_ = nullptr;
  XmlNode* sibling_ = nullptr;
  XmlNode* ordered_ = nullptr;
  XmlNode* child_ = nullptr;
  XmlNode* parent_ = nullptr;
  XmlNode* firstOrdered_ = nullptr;
  XmlNode* lastOrdered_ = nullptr;
  XmlNode* lastGroup_ = nullptr;  // head of the last name group among the children
  XmlNode* groupTail_ = nullptr;  // on a name group's head: the group's last element
};

struct XmlEntity {
  std::string_view name;
  std::string_view value;  // replacement text as declared, decoded when referenced
  bool parameter = false;
};

struct XmlAttributeDecl {
  std::string_view element;
  std::string_view name;
  bool cdata = true;  // other types have their values trimmed and their blanks collapsed
  std::optional<std::string_view> defaultValue;
};

struct XmlProcessingInstruction {
  std::string_view target;
  std::string_view text;
  bool afterRoot = false;
};

class XmlDocument {
 public:
  XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // The root element; nullptr when a parse found none.
  XmlNode* Root() const { return root_; }
  // The first parse error as "[error near line N]: message"; empty after a clean parse.
  const std::string& Error() const { return error_; }
  bool Standalone() const { return standalone_; }
  // The five predefined entities followed by those the internal DTD subset declared.
  const std::vector<XmlEntity>& Entities() const { return entities_; }
  const std::vector<XmlProcessingInstruction>& ProcessingInstructions() const { return pis_; }
  // The instructions recorded under one target, in document order.
  std::vector<XmlProcessingInstruction> ProcessingInstructions(std::string_view target) const;

  // The declaration of an attribute of an element, or nullptr.
  const XmlAttributeDecl* FindAttributeDecl(std::string_view element, std::string_view name) const;
  // Every attribute declaration of an element, or nullptr when there is none.
  const std::vector<XmlAttributeDecl>* AttributeDecls(std::string_view element) const;
  bool HasAttributeDecls() const { return !attributeDecls_.empty(); }
  // The general (not parameter) entity of that name, or nullptr.
  const XmlEntity* FindEntity(std::string_view name) const;

  // Building blocks of the parser and of the tree operations below.
  std::string_view Store(std::string_view text);
  // Sizes the arena's first block for a document parsed from `sourceSize` bytes; call before
  // anything is stored.
  void ReserveArena(size_t sourceSize);
  XmlNode* CreateNode(std::string_view name, size_t offset);
  void SetRoot(XmlNode* root) { root_ = root; }
  // Links `child` under `parent`. `groupHead` is the head of the child's name group when the
  // caller knows it, nullptr for a new group.
  void LinkChild(XmlNode* parent, XmlNode* child, XmlNode* groupHead);
  void AppendAttribute(XmlNode* node, std::string_view name, std::string_view value);
  // Unlinks `attr`, which follows `previous` (nullptr for the first attribute).
  void RemoveAttribute(XmlNode* node, XmlAttribute* previous, XmlAttribute* attr);
  void SetNodeText(XmlNode* node, std::string_view text) { node->text_ = text; }
  void SetError(std::string error) { error_ = std::move(error); }
  void SetStandalone(bool standalone) { standalone_ = standalone; }
  // Adds an entity unless one of that kind and name exists (the first declaration binds).
  // Returns false when it was already declared.
  bool DeclareEntity(const XmlEntity& entity);
  // Adds an attribute declaration unless that attribute of that element was declared before.
  void DeclareAttribute(const XmlAttributeDecl& decl);
  void AddProcessingInstruction(const XmlProcessingInstruction& pi) { pis_.push_back(pi); }
  // Takes over the text that the document's views point into.
  std::string& Source() { return source_; }

 private:
  void InsertInOrder(XmlNode* parent, XmlNode* child);

  std::string source_;
  void* Allocate(size_t size, size_t alignment);

  std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
  XmlNode* root_ = nullptr;
  std::string error_;
  bool standalone_ = false;
  std::vector<XmlEntity> entities_;
  std::unordered_map<std::string_view, size_t> generalEntities_;
  std::unordered_map<std::string_view, size_t> parameterEntities_;
  std::unordered_map<std::string_view, std::vector<XmlAttributeDecl>> attributeDecls_;
  std::vector<XmlProcessingInstruction> pis_;
};

using XmlDocumentPtr = std::unique_ptr<XmlDocument>;

// A document with an empty root element of that name and no processing instructions.
XmlDocumentPtr NewXmlDocument(std::string_view rootName);

// The first child element with that name; nullptr when there is none or `node` is nullptr.
XmlNode* ChildByName(const XmlNode* node, std::string_view name);
// The next element with the same name under the same parent; nullptr after the last.
XmlNode* NextSameName(const XmlNode* node);
// The attribute's value, or the default the DTD declared for it; nullopt when neither exists or
// `node` is nullptr.
std::optional<std::string_view> GetAttr(const XmlNode* node, std::string_view name);
// A new empty child standing at `offset` in the parent's text, after every child whose offset is
// not greater. Returns nullptr when `parent` is nullptr.
XmlNode* AddChild(XmlNode* parent, std::string_view name, size_t offset);
// Replaces the element's text with a copy of `text`.
void SetText(XmlNode* node, std::string_view text);
// Adds the attribute or replaces its value; nullopt removes it.
void SetAttr(XmlNode* node, std::string_view name, std::optional<std::string_view> value);
// Releases the document and everything it owns.
void FreeXml(XmlDocumentPtr& document);

}  // namespace zpk::settingsfile
