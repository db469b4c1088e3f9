/*
 * Holds a parsed or built XML tree whose names, texts, nodes and attributes are placed in one
 * monotonic arena and are never freed one by one. Nodes are created by CreateNode and attached by
 * LinkChild, which threads each child into its name group and into the offset-sorted document
 * order at once. The free functions navigate and edit the tree through these members. The entity
 * and attribute-declaration tables are filled through DeclareEntity and DeclareAttribute, and
 * GetAttr falls back to declared defaults.
 */
#include "settingsfile/xml_document.h"

#include <algorithm>
#include <cstring>

namespace zpk::settingsfile {

namespace {

// Declared in the constructor, these five come before any DTD entity. Since the first declaration
// of a name binds, a DTD cannot redefine them.
constexpr XmlEntity kPredefinedEntities[] = {
    {"lt", "&#60;", false},   {"gt", "&#62;", false},  {"quot", "&#34;", false},
    {"apos", "&#39;", false}, {"amp", "&#38;", false},
};

}  // namespace

XmlDocument::XmlDocument() {
  for (const XmlEntity& e : kPredefinedEntities)
    DeclareEntity(e);
}

std::vector<XmlProcessingInstruction> XmlDocument::ProcessingInstructions(
    std::string_view target) const {
  std::vector<XmlProcessingInstruction> found;
  for (const XmlProcessingInstruction& pi : pis_) {
    if (pi.target == target)
      found.push_back(pi);
  }
  return found;
}

const std::vector<XmlAttributeDecl>* XmlDocument::AttributeDecls(std::string_view element) const {
  auto it = attributeDecls_.find(element);
  return it == attributeDecls_.end() ? nullptr : &it->second;
}

const XmlAttributeDecl* XmlDocument::FindAttributeDecl(std::string_view element,
                                                       std::string_view name) const {
  const std::vector<XmlAttributeDecl>* decls = AttributeDecls(element);
  if (decls == nullptr)
    return nullptr;
  for (const XmlAttributeDecl& decl : *decls) {
    if (decl.name == name)
      return &decl;
  }
  return nullptr;
}

const XmlEntity* XmlDocument::FindEntity(std::string_view name) const {
  auto it = generalEntities_.find(name);
  return it == generalEntities_.end() ? nullptr : &entities_[it->second];
}

// The first block is a quarter of the source size, kept between 1 KiB and 64 KiB: 100000 bytes
// gives 25000, and 1 MB gives 65536. Only the first call has an effect.
void XmlDocument::ReserveArena(size_t sourceSize) {
  if (arena_ == nullptr)
    arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(
        std::clamp<size_t>(sourceSize / 4, 1024, 64 * 1024));
}

void* XmlDocument::Allocate(size_t size, size_t alignment) {
  // Calling with 0 creates a 1 KiB arena when no parse has sized one.
  ReserveArena(0);
  return arena_->allocate(size, alignment);
}

std::string_view XmlDocument::Store(std::string_view text) {
  // An empty text returns an empty view without touching the arena.
  if (text.empty())
    return {};
  auto* copy = static_cast<char*>(Allocate(text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

XmlNode* XmlDocument::CreateNode(std::string_view name, size_t offset) {
  // The node is constructed in arena memory and never destroyed; only pointers and views live in
  // it, so releasing the arena releases the node.
  void* place = Allocate(sizeof(XmlNode), alignof(XmlNode));
  return new (place) XmlNode(this, name, offset);
}

void XmlDocument::LinkChild(XmlNode* parent, XmlNode* child, XmlNode* groupHead) {
  // A known group head gets the child appended at its tail through next_. Otherwise the child
  // starts a new group, chained through sibling_ after the last group head, and becomes its own
  // tail.
  child->parent_ = parent;
  InsertInOrder(parent, child);
  if (groupHead != nullptr) {
    groupHead->groupTail_->next_ = child;
    groupHead->groupTail_ = child;
    return;
  }
  if (parent->lastGroup_ == nullptr)
    parent->child_ = child;
  else
    parent->lastGroup_->sibling_ = child;
  parent->lastGroup_ = child;
  child->groupTail_ = child;
}

void XmlDocument::InsertInOrder(XmlNode* parent, XmlNode* child) {
  XmlNode*& last = parent->lastOrdered_;
  // Appending is constant-time when the child's offset is not below the last one. Otherwise the
  // list is scanned for the last node whose offset is not greater, so equal offsets keep insertion
  // order: with offsets 0, 10, 20, a new 10 goes between the old 10 and 20.
  if (last == nullptr || last->offset_ <= child->offset_) {
    (last == nullptr ? parent->firstOrdered_ : last->ordered_) = child;
    last = child;
    return;
  }
  XmlNode* before = nullptr;
  for (XmlNode* n = parent->firstOrdered_; n != nullptr && n->offset_ <= child->offset_;
       n = n->ordered_)
    before = n;
  XmlNode*& link = before == nullptr ? parent->firstOrdered_ : before->ordered_;
  child->ordered_ = link;
  link = child;
}

void XmlDocument::RemoveAttribute(XmlNode* node, XmlAttribute* previous, XmlAttribute* attr) {
  (previous == nullptr ? node->attrHead_ : previous->next) = attr->next;
  if (node->attrTail_ == attr)
    node->attrTail_ = previous;
}

void XmlDocument::AppendAttribute(XmlNode* node, std::string_view name, std::string_view value) {
  void* place = Allocate(sizeof(XmlAttribute), alignof(XmlAttribute));
  auto* attr = new (place) XmlAttribute{name, value, nullptr};
  if (node->attrTail_ == nullptr)
    node->attrHead_ = attr;
  else
    node->attrTail_->next = attr;
  node->attrTail_ = attr;
}

bool XmlDocument::DeclareEntity(const XmlEntity& entity) {
  auto& index = entity.parameter ? parameterEntities_ : generalEntities_;
  // The index records the entity's position before it is pushed. A rejected duplicate leaves both
  // the index and the list unchanged.
  if (!index.emplace(entity.name, entities_.size()).second)
    return false;
  entities_.push_back(entity);
  return true;
}

void XmlDocument::DeclareAttribute(const XmlAttributeDecl& decl) {
  std::vector<XmlAttributeDecl>& decls = attributeDecls_[decl.element];
  for (const XmlAttributeDecl& known : decls) {
    if (known.name == decl.name)
      return;
  }
  decls.push_back(decl);
}

XmlDocumentPtr NewXmlDocument(std::string_view rootName) {
  auto document = std::make_unique<XmlDocument>();
  document->SetRoot(document->CreateNode(document->Store(rootName), 0));
  return document;
}

XmlNode* ChildByName(const XmlNode* node, std::string_view name) {
  if (node == nullptr)
    return nullptr;
  // Only group heads are visited, one per distinct name, so the search scales with the number of
  // names rather than elements.
  for (XmlNode* group = node->Child(); group != nullptr; group = group->Sibling()) {
    if (group->Name() == name)
      return group;
  }
  return nullptr;
}

XmlNode* NextSameName(const XmlNode* node) {
  return node == nullptr ? nullptr : node->Next();
}

std::optional<std::string_view> GetAttr(const XmlNode* node, std::string_view name) {
  if (node == nullptr)
    return std::nullopt;
  for (const XmlAttribute* a = node->Attributes(); a != nullptr; a = a->next) {
    if (a->name == name)
      return a->value;
  }
  // An explicit attribute always wins over a DTD default.
  const XmlAttributeDecl* decl = node->Document().FindAttributeDecl(node->Name(), name);
  if (decl != nullptr && decl->defaultValue)
    return decl->defaultValue;
  return std::nullopt;
}

XmlNode* AddChild(XmlNode* parent, std::string_view name, size_t offset) {
  if (parent == nullptr)
    return nullptr;
  XmlDocument& document = parent->Document();
  XmlNode* child = document.CreateNode(document.Store(name), offset);
  // The existing group head, if any, lets the new child join the same-name chain that NextSameName
  // follows.
  document.LinkChild(parent, child, ChildByName(parent, name));
  return child;
}

void SetText(XmlNode* node, std::string_view text) {
  if (node != nullptr)
    node->Document().SetNodeText(node, node->Document().Store(text));
}

void SetAttr(XmlNode* node, std::string_view name, std::optional<std::string_view> value) {
  if (node == nullptr)
    return;
  XmlDocument& document = node->Document();
  // Attributes are few per element; a removed one is unlinked and its storage left to the arena.
  XmlAttribute* previous = nullptr;
  for (auto* a = const_cast<XmlAttribute*>(node->Attributes()); a != nullptr; a = a->next) {
    if (a->name != name) {
      previous = a;
      continue;
    }
    // A replaced value keeps the attribute's position. Name storage is only allocated when a new
    // attribute is appended.
    if (value) {
      a->value = document.Store(*value);
      return;
    }
    document.RemoveAttribute(node, previous, a);
    return;
  }
  if (value)
    document.AppendAttribute(node, document.Store(name), document.Store(*value));
}

void FreeXml(XmlDocumentPtr& document) {
  document.reset();
}

}  // namespace zpk::settingsfile
