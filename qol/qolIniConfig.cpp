/*
 * Keeps a settings text as one byte string plus a doubly linked list of lines stored in a vector,
 * so reading takes one pass and unchanged lines are written back byte for byte. Parse splits the
 * text and hands each line to ParseLine, which builds the group tree and the entries through
 * DoSetPath, AddEntry and SetEntryLine. A write selects the key's group through
 * wxConfigPathChanger; SetEntryValue then gives the entry its own record and a line, placed by
 * LastEntryLine and GroupLine. The counter version rises when a group or entry is added, removed
 * or renamed, which lets NextListed rebuild its cached names. Unsave records an entry's content
 * before its first change, so ContentChanged can compare against it.
 */
#include "qol/qolIniConfig.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include <wx/base64.h>
#include <wx/textbuf.h>

#include "qol/qolIniSyntax.h"

// The store keeps the toolkit's file store's way of placing lines: every line
// read stays in a linked list in its order; a group remembers its header
// line, its last entry and its last subgroup, and a new entry goes after the
// group's last entry, a new group after the last line of its parent's last
// subgroup. Lines of removed entries and groups leave the list.

qolIniConfig::qolIniConfig(std::string utf8Text) : text(std::move(utf8Text)) {
  // Index 0 is the root group, with no name and no parent. It must exist before Parse, because
  // ParseLine puts entries that come before any header into group 0.
  groups.emplace_back();
  Parse();
}

qolIniConfig::~qolIniConfig() = default;

// Returns the store to the state of an empty text. The root is recreated at index 0, and version
// rises so a cached listing is rebuilt. unsavedContent is left alone: DeleteAll notes each live
// entry first, so ContentChanged sees those entries as removed.
void qolIniConfig::Reset() {
  text.clear();
  text.shrink_to_fit();
  lines.clear();
  ownLines.clear();
  head = tail = kNone;
  groups.clear();
  groups.emplace_back();
  entries.clear();
  ownEntries.clear();
  groupIndex.Clear();
  entryIndex.Clear();
  path.clear();
  current = 0;
  ++version;
}

void qolIniConfig::Parse() {
  const size_t size = text.size();
  // This is an upper bound on the line count, since a CR LF pair counts twice ("a\r\nb" gives 3
  // for its 2 lines). Reserving that much keeps the vectors from growing during the pass.
  const size_t lineCount =
      static_cast<size_t>(std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r')) + 1;
  lines.reserve(lineCount);
  entries.reserve(lineCount);
  entryIndex.Reserve(lineCount);
  for (size_t start = 0; start < size;) {
    size_t end = start;
    while (end < size && text[end] != '\n' && text[end] != '\r') ++end;
    // Empty lines get no Line, so GetText drops them. A line's start and length point into text,
    // and the text is not copied.
    if (end != start) ParseLine(AppendLine(start, static_cast<uint32_t>(end - start)));
    if (end == size) break;
    // A CR LF pair is one line end, and a lone CR or LF also ends a line. "a\r\rb" gives the lines
    // a and b; the empty line between them is dropped.
    if (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  // Parsing moves the path to each header it meets, so the path is reset to the root afterwards.
  path.clear();
  current = 0;
}

void qolIniConfig::ParseLine(uint32_t line) {
  const Line& l = lines[line];
  // Lines that are neither a header nor an entry, such as comments, stay in the list untouched
  // here, so GetText writes them back.
  const qolIniSyntax::Parts parts = qolIniSyntax::Split(std::string_view(text).substr(l.start, l.length));
  if (parts.kind == qolIniSyntax::Kind::Group) {
    // DoSetPath creates each missing group along the path, so "[a/b]" also makes group a, which
    // gets no header line of its own.
    DoSetPath("/" + qolIniSyntax::UnescapeName(parts.name), true);
    // A header that comes twice moves its group to the later place.
    if (groups[current].parent != kNone) groups[groups[current].parent].lastGroup = current;
    // For a header that comes twice, the later line becomes the group's line, and the earlier one
    // stays in the text.
    groups[current].line = line;
  } else if (parts.kind == qolIniSyntax::Kind::Entry) {
    const wxString name = qolIniSyntax::UnescapeName(parts.name);
    uint32_t entry = FindEntry(current, name);
    if (entry == kNone) {
      // With own false, the entry's name and value are read from the line that SetEntryLine gives
      // it next.
      entry = AddEntry(current, name, false);
    } else if (entries[entry].immutable) {
      // An entry read with a leading "!" keeps its first value; a later line of the same name is
      // not linked to it.
      return;
    } else if (entries[entry].own != kNone || name != EntryName(entry)) {
      // A name that comes twice keeps its first spelling and takes the later
      // value.
      OwnEntryRecord(entry);
      ownEntries[entries[entry].own].value = qolIniSyntax::UnescapeValue(parts.value);
    }
    // When the spelling matches, pointing the entry at the later line is enough, because name and
    // value are read from that line. For example, "x=1" then "x=2" gives x the value 2 and makes
    // it the group's lastEntry at the second line.
    SetEntryLine(entry, line);
  }
}

// ---------------------------------------------------------------------------
// Lines

uint32_t qolIniConfig::AppendLine(uint64_t start, uint32_t length) {
  // Line ids are positions in lines and are never reused; a removed line stays in the vector, only
  // unlinked.
  const auto id = static_cast<uint32_t>(lines.size());
  Line line;
  line.start = start;
  line.length = length;
  line.prev = tail;
  lines.push_back(line);
  if (tail == kNone) {
    head = id;
  } else {
    lines[tail].next = id;
  }
  tail = id;
  return id;
}

uint32_t qolIniConfig::InsertLine(const wxString& lineText, uint32_t after) {
  const auto own = static_cast<uint32_t>(ownLines.size());
  ownLines.push_back(lineText);
  // Inserting after tail goes through AppendLine so that tail stays right. An empty list has tail
  // == kNone, so after == kNone lands here and the line becomes both head and tail.
  if (after == tail) {
    const uint32_t id = AppendLine(0, 0);
    lines[id].own = own;
    return id;
  }
  const auto id = static_cast<uint32_t>(lines.size());
  Line line;
  line.own = own;
  if (after == kNone) {
    // Before the first line.
    line.next = head;
    lines[head].prev = id;
    head = id;
  } else {
    line.prev = after;
    line.next = lines[after].next;
    lines[line.next].prev = id;
    lines[after].next = id;
  }
  lines.push_back(line);
  return id;
}

void qolIniConfig::SetLineText(uint32_t line, const wxString& lineText) {
  Line& l = lines[line];
  // A line read from the text gets a string of its own; from then on GetText writes that string
  // instead of the bytes in text.
  if (l.own == kNone) {
    l.own = static_cast<uint32_t>(ownLines.size());
    ownLines.push_back(lineText);
  } else {
    ownLines[l.own] = lineText;
  }
}

// The Line stays in the vector with its prev and next unchanged, so ids held by entries and groups
// stay valid.
void qolIniConfig::RemoveLine(uint32_t line) {
  const Line& l = lines[line];
  if (l.prev == kNone) {
    head = l.next;
  } else {
    lines[l.prev].next = l.next;
  }
  if (l.next == kNone) {
    tail = l.prev;
  } else {
    lines[l.next].prev = l.prev;
  }
  // The root's place for new entries may be the line of an entry removed
  // before its last one; new entries then go to the top of the text.
  if (groups[0].line == line) groups[0].line = kNone;
}

std::string qolIniConfig::GetText() const {
  const std::string eol = wxString(wxTextBuffer::GetEOL()).utf8_string();
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 64);
  for (uint32_t line = head; line != kNone; line = lines[line].next) {
    const Line& l = lines[line];
    // Lines read and never changed are copied as raw bytes, keeping their exact spelling; changed
    // or new lines are converted from wxString to UTF-8.
    if (l.own == kNone) {
      out.append(text, l.start, l.length);
      out += eol;
    } else {
      // A line that UTF-8 can't hold (a lone surrogate) is left out whole.
      const wxString lineText = ownLines[l.own] + wxTextBuffer::GetEOL();
      const wxScopedCharBuffer bytes = lineText.mb_str(wxConvUTF8);
      out.append(bytes.data(), std::strlen(bytes.data()));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Groups

void qolIniConfig::SetPath(const wxString& newPath) { DoSetPath(newPath, true); }

// With create, missing groups are added along the way. Without it, the first missing group returns
// false, and current and path stay as they were. On success, path is rebuilt from the parts, so
// "a//b" becomes "/a/b".
bool qolIniConfig::DoSetPath(const wxString& newPath, bool create) {
  if (newPath.empty()) {
    path.clear();
    current = 0;
    return true;
  }
  // A relative path is joined to the current one: with path "/a", "b" gives "/a/b".
  const wxString full = newPath[0] == wxCONFIG_PATH_SEPARATOR ? newPath : path + wxCONFIG_PATH_SEPARATOR + newPath;
  std::vector<wxString> parts;
  // The parts between the separators; "." and ".." steps are the toolkit's
  // to resolve (as it does for its own store).
  for (size_t start = 0; start <= full.length();) {
    size_t end = full.find(wxCONFIG_PATH_SEPARATOR, start);
    if (end == wxString::npos) end = full.length();
    if (end > start) {
      parts.push_back(full.substr(start, end - start));
      if (parts.back() == "." || parts.back() == "..") {
        wxArrayString split;
        wxSplitPath(split, full);
        parts.assign(split.begin(), split.end());
        break;
      }
    }
    start = end + 1;
  }
  // A path that is not there leaves the current group as it was.
  uint32_t group = 0;
  for (const wxString& part : parts) {
    uint32_t next = FindGroup(group, part);
    if (next == kNone) {
      if (!create) return false;
      next = AddGroup(group, part);
    }
    group = next;
  }
  current = group;
  path.clear();
  for (const wxString& part : parts) path << wxCONFIG_PATH_SEPARATOR << part;
  return true;
}

uint32_t qolIniConfig::FindGroup(uint32_t parent, const wxString& name) const {
  // Returns kNone when no child of parent has the name. The lambda checks the parent and compares
  // names without regard to case.
  return groupIndex.Find(qolIniIndex::Hash(parent, name), [&](uint32_t id) {
    return groups[id].parent == parent && groups[id].name.CmpNoCase(name) == 0;
  });
}

uint32_t qolIniConfig::AddGroup(uint32_t parent, const wxString& name) {
  // A new group gets no line; its header is written only when GroupLine is called for it, for
  // example when an entry is written into it. slot is its position in the parent's list, which
  // lets DeleteSubgroup remove it without a search.
  const auto id = static_cast<uint32_t>(groups.size());
  Group group;
  group.name = name;
  group.parent = parent;
  group.slot = static_cast<uint32_t>(groups[parent].groups.size());
  groups.push_back(std::move(group));
  groups[parent].groups.push_back(id);
  groupIndex.Insert(qolIniIndex::Hash(parent, name), id);
  ++version;
  return id;
}

wxString qolIniConfig::FullName(uint32_t group) const {
  std::vector<uint32_t> chain;
  // Walks up to the root and then writes the names from the top down: group b under a gives
  // "/a/b", and the root gives an empty string.
  for (uint32_t g = group; g != 0; g = groups[g].parent) chain.push_back(g);
  wxString name;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) name << wxCONFIG_PATH_SEPARATOR << groups[*it].name;
  return name;
}

uint32_t qolIniConfig::GroupLine(uint32_t group) {
  // A root line of kNone makes InsertLine put new root entries before the first line of the text.
  if (groups[group].line != kNone || group == 0) return groups[group].line;
  // A group without a header gets one after the last line of its parent's
  // subgroups; a parent that has neither header, entries nor subgroups with
  // lines gets its own header first.
  std::vector<uint32_t> chain{group};
  for (;;) {
    const uint32_t parent = groups[chain.back()].parent;
    const Group& p = groups[parent];
    if (parent == 0 || p.line != kNone || p.lastGroup != kNone || p.lastEntry != kNone) break;
    chain.push_back(parent);
  }
  // Headers are written from the outermost missing one inward, so each parent's header exists
  // before LastGroupLine places the child after it. Setting lastGroup sends the next sibling after
  // this one. For example, writing to /a/b when neither group has a line writes "[a]" after the
  // root's last subgroup block, then "[a/b]" after "[a]".
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const uint32_t parent = groups[*it].parent;
    const uint32_t after = LastGroupLine(parent);
    groups[*it].line = InsertLine("[" + qolIniSyntax::EscapeName(FullName(*it).Mid(1)) + "]", after);
    groups[parent].lastGroup = *it;
  }
  return groups[group].line;
}

uint32_t qolIniConfig::LastGroupLine(uint32_t group) {
  while (groups[group].lastGroup != kNone) group = groups[group].lastGroup;
  return LastEntryLine(group);
}

uint32_t qolIniConfig::LastEntryLine(uint32_t group) {
  const uint32_t last = groups[group].lastEntry;
  return last != kNone ? entries[last].line : GroupLine(group);
}

bool qolIniConfig::DeleteSubgroup(uint32_t parent, const wxString& name) {
  const uint32_t group = FindGroup(parent, name);
  if (group == kNone) return false;
  std::vector<uint32_t> subtree{group};
  // subtree grows while it is walked, so it is indexed rather than iterated, since inserting can
  // invalidate iterators.
  for (size_t i = 0; i < subtree.size(); ++i) {
    const std::vector<uint32_t>& children = groups[subtree[i]].groups;
    subtree.insert(subtree.end(), children.begin(), children.end());
  }
  for (const uint32_t g : subtree) {
    for (const uint32_t entry : groups[g].entries) {
      Unsave(entry);
      if (entries[entry].line != kNone) RemoveLine(entries[entry].line);
    }
    // The top group's header is kept until the parent's new lastGroup has been found by walking
    // back from it.
    if (g != group && groups[g].line != kNone) RemoveLine(groups[g].line);
  }

  const uint32_t header = groups[group].line;
  if (header != kNone) {
    Group& p = groups[parent];
    if (p.lastGroup == group) {
      // The new last subgroup is the nearest one above, up to the parent's
      // own header.
      std::unordered_map<uint32_t, uint32_t> subgroupOfLine;
      for (const uint32_t g : p.groups) {
        if (groups[g].line != kNone) subgroupOfLine.emplace(groups[g].line, g);
      }
      p.lastGroup = kNone;
      // The lines of the deleted groups below are already unlinked, so the walk back meets only
      // lines that stay in the text.
      for (uint32_t line = lines[header].prev; line != kNone && p.lastGroup == kNone; line = lines[line].prev) {
        const auto found = subgroupOfLine.find(line);
        if (found != subgroupOfLine.end()) p.lastGroup = found->second;
        if (line == p.line) break;
      }
    }
    RemoveLine(header);
  }

  std::vector<uint32_t>& siblings = groups[parent].groups;
  const uint32_t slot = groups[group].slot;
  // Swap-remove: the last sibling takes the deleted group's slot. This changes the order of the
  // list, which is why listings sort by name.
  siblings[slot] = siblings.back();
  groups[siblings[slot]].slot = slot;
  siblings.pop_back();
  // Dead groups stay in the vector with no parent and no name so that other ids stay valid. Their
  // entries get group kNone, which GetContent, ContentChanged and DeleteAll skip.
  for (const uint32_t g : subtree) {
    groupIndex.Erase(qolIniIndex::Hash(groups[g].parent, groups[g].name), g);
    for (const uint32_t entry : groups[g].entries) {
      entryIndex.Erase(qolIniIndex::Hash(g, EntryName(entry)), entry);
      entries[entry].group = kNone;
    }
    Group& dead = groups[g];
    dead.parent = kNone;
    dead.name.clear();
    std::vector<uint32_t>().swap(dead.entries);
    std::vector<uint32_t>().swap(dead.groups);
  }
  ++version;
  return true;
}

void qolIniConfig::SortedChildren(uint32_t group, bool ofGroups, std::vector<uint32_t>& ids) const {
  const Group& g = groups[group];
  ids = ofGroups ? g.groups : g.entries;
  std::vector<std::pair<wxString, uint32_t>> named;
  named.reserve(ids.size());
  for (const uint32_t id : ids) named.emplace_back(ofGroups ? groups[id].name : EntryName(id), id);
  // stable_sort keeps the list order for names that differ only in case.
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first.CmpNoCase(b.first) < 0; });
  for (size_t i = 0; i < named.size(); ++i) ids[i] = named[i].second;
}

bool qolIniConfig::GetFirstGroup(wxString& name, long& index) const {
  index = 0;
  return GetNextGroup(name, index);
}

bool qolIniConfig::GetNextGroup(wxString& name, long& index) const { return NextListed(true, name, index); }

bool qolIniConfig::GetFirstEntry(wxString& name, long& index) const {
  index = 0;
  return GetNextEntry(name, index);
}

bool qolIniConfig::GetNextEntry(wxString& name, long& index) const { return NextListed(false, name, index); }

bool qolIniConfig::NextListed(bool ofGroups, wxString& name, long& index) const {
  // The cache is keyed by group, kind and version. A write that only changes a value leaves
  // version as it is, and the cached names are still correct then. A negative or past-the-end
  // index returns false; on success the index is advanced.
  if (listedGroup != current || listedGroups != ofGroups || listedVersion != version) {
    std::vector<uint32_t> ids;
    SortedChildren(current, ofGroups, ids);
    listedNames.clear();
    for (const uint32_t id : ids) listedNames.push_back(ofGroups ? groups[id].name : EntryName(id));
    listedGroup = current;
    listedGroups = ofGroups;
    listedVersion = version;
  }
  if (index < 0 || static_cast<size_t>(index) >= listedNames.size()) return false;
  name = listedNames[static_cast<size_t>(index++)];
  return true;
}

size_t qolIniConfig::GetNumberOfEntries(bool recursive) const { return CountBelow(false, recursive); }

size_t qolIniConfig::GetNumberOfGroups(bool recursive) const { return CountBelow(true, recursive); }

size_t qolIniConfig::CountBelow(bool ofGroups, bool recursive) const {
  size_t count = 0;
  std::vector<uint32_t> pending{current};
  // Depth-first with an explicit stack; the current group itself is not counted, only its
  // children, and with recursive, all groups below.
  while (!pending.empty()) {
    const Group& g = groups[pending.back()];
    pending.pop_back();
    count += ofGroups ? g.groups.size() : g.entries.size();
    if (recursive) pending.insert(pending.end(), g.groups.begin(), g.groups.end());
  }
  return count;
}

bool qolIniConfig::HasGroup(const wxString& name) const {
  // The empty name is no group, though it leads to the root.
  if (name.empty()) return false;
  // Tries the path without creating groups and then restores the old path. A failed DoSetPath
  // leaves current untouched, and SetPath(old) resets it after a success.
  auto* self = const_cast<qolIniConfig*>(this);
  const wxString old = path;
  const bool found = self->DoSetPath(name, false);
  self->SetPath(old);
  return found;
}

bool qolIniConfig::HasEntry(const wxString& key) const {
  wxString group = key.BeforeLast(wxCONFIG_PATH_SEPARATOR);
  // For a key like "/x", the part before the last separator is empty; "/" makes the lookup happen
  // at the root and not in the current group. old is non-empty exactly when the path was changed,
  // because an empty path is stored as "/".
  if (group.empty() && key.StartsWith(wxCONFIG_PATH_SEPARATOR)) group = wxCONFIG_PATH_SEPARATOR;
  auto* self = const_cast<qolIniConfig*>(this);
  wxString old;
  if (!group.empty()) {
    old = path.empty() ? wxString(wxCONFIG_PATH_SEPARATOR) : path;
    if (!self->DoSetPath(group, false)) return false;
  }
  const bool found = FindEntry(current, key.AfterLast(wxCONFIG_PATH_SEPARATOR)) != kNone;
  if (!old.empty()) self->SetPath(old);
  return found;
}

bool qolIniConfig::RenameGroup(const wxString& oldName, const wxString& newName) {
  const uint32_t group = FindGroup(current, oldName);
  if (group == kNone || FindGroup(current, newName) != kNone) return false;
  std::vector<uint32_t> subtree{group};
  for (size_t i = 0; i < subtree.size(); ++i) {
    const std::vector<uint32_t>& children = groups[subtree[i]].groups;
    subtree.insert(subtree.end(), children.begin(), children.end());
  }
  for (const uint32_t g : subtree) {
    // Each entry below is noted, because its content string holds the group path, which changes
    // with the name.
    for (const uint32_t entry : groups[g].entries) Unsave(entry);
  }
  // The index is keyed by parent and name, so the group is erased under its old name and inserted
  // under the new one.
  groupIndex.Erase(qolIniIndex::Hash(current, groups[group].name), group);
  groups[group].name = newName;
  groupIndex.Insert(qolIniIndex::Hash(current, newName), group);
  ++version;
  // Every header below names the new path; groups without a header get one,
  // in the order of their names (written without escapes, as the toolkit's
  // store does on a rename).
  std::vector<uint32_t> pending{group};
  // Depth-first in name order: the children are pushed in reverse so the first name is handled
  // first, and GroupLine puts a headerless child after the ones already done.
  while (!pending.empty()) {
    const uint32_t g = pending.back();
    pending.pop_back();
    SetLineText(GroupLine(g), "[" + FullName(g).Mid(1) + "]");
    std::vector<uint32_t> children;
    SortedChildren(g, true, children);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return true;
}

bool qolIniConfig::DeleteGroup(const wxString& key) {
  // The changer moves to the key's parent group and gives the last part as Name(); UpdateIfDeleted
  // moves the path up if it was inside the deleted group.
  wxConfigPathChanger changer(this, RemoveTrailingSeparator(key));
  if (!DeleteSubgroup(current, changer.Name())) return false;
  changer.UpdateIfDeleted();
  return true;
}

bool qolIniConfig::Flush(bool) { return true; }

bool qolIniConfig::DeleteAll() {
  // Each live entry's content is noted first, so that after Reset, ContentChanged reports the loss
  // as a change.
  for (uint32_t entry = 0; entry < entries.size(); ++entry) {
    if (entries[entry].group != kNone) Unsave(entry);
  }
  Reset();
  return true;
}

// ---------------------------------------------------------------------------
// Entries

wxString qolIniConfig::EntryName(uint32_t entry) const {
  const Entry& e = entries[entry];
  // An entry without a record splits its line again on each call; an immutable one drops the
  // leading "!".
  if (e.own != kNone) return ownEntries[e.own].name;
  const Line& line = lines[e.line];
  const wxString name =
      qolIniSyntax::UnescapeName(qolIniSyntax::Split(std::string_view(text).substr(line.start, line.length)).name);
  return e.immutable ? name.Mid(1) : name;
}

wxString qolIniConfig::EntryValue(uint32_t entry) const {
  const Entry& e = entries[entry];
  if (e.own != kNone) return ownEntries[e.own].value;
  const Line& line = lines[e.line];
  return qolIniSyntax::UnescapeValue(qolIniSyntax::Split(std::string_view(text).substr(line.start, line.length)).value);
}

uint32_t qolIniConfig::FindEntry(uint32_t group, const wxString& name) const {
  return entryIndex.Find(qolIniIndex::Hash(group, name), [&](uint32_t id) {
    return entries[id].group == group && EntryName(id).CmpNoCase(name) == 0;
  });
}

uint32_t qolIniConfig::AddEntry(uint32_t group, const wxString& name, bool own) {
  // A name written with a leading "!" is a value the user may not change.
  const bool immutable = !name.empty() && name[0] == '!';
  const wxString stored = immutable ? name.Mid(1) : name;
  const auto id = static_cast<uint32_t>(entries.size());
  Entry entry;
  entry.group = group;
  entry.slot = static_cast<uint32_t>(groups[group].entries.size());
  entry.immutable = immutable;
  // A parsed entry starts out saved. One made by a write starts unsaved with nothing in
  // unsavedContent, so it counts as added.
  entry.saved = !own;
  if (own) {
    entry.own = static_cast<uint32_t>(ownEntries.size());
    ownEntries.push_back({stored, wxString()});
  }
  entries.push_back(entry);
  groups[group].entries.push_back(id);
  entryIndex.Insert(qolIniIndex::Hash(group, stored), id);
  ++version;
  return id;
}

void qolIniConfig::SetEntryLine(uint32_t entry, uint32_t line) {
  entries[entry].line = line;
  Group& group = groups[entries[entry].group];
  // lastEntry is the entry whose line came last; the group's next new entry is placed after it.
  group.lastEntry = entry;
  // Only the root has no header: its first entry's line takes that place.
  if (group.line == kNone) group.line = line;
}

void qolIniConfig::OwnEntryRecord(uint32_t entry) {
  if (entries[entry].own != kNone) return;
  // Name and value are copied out while the line still holds them, since EntryName and EntryValue
  // read them from the line until a record exists.
  OwnEntry record{EntryName(entry), EntryValue(entry)};
  entries[entry].own = static_cast<uint32_t>(ownEntries.size());
  ownEntries.push_back(std::move(record));
}

void qolIniConfig::SetEntryValue(uint32_t entry, const wxString& value) {
  if (entries[entry].immutable) return;
  // An entry that has a line and the same value stays as it is written.
  if (entries[entry].line != kNone && EntryValue(entry) == value) return;
  // Unsave notes the old content before anything changes, while name and value are still as saved.
  Unsave(entry);
  OwnEntryRecord(entry);
  OwnEntry& record = ownEntries[entries[entry].own];
  record.value = value;
  const wxString lineText = qolIniSyntax::EscapeName(record.name) + "=" + qolIniSyntax::EscapeValue(value);
  if (entries[entry].line != kNone) {
    SetLineText(entries[entry].line, lineText);
  } else {
    // A new entry goes after the group's last entry, or after its header, which GroupLine writes
    // if it is missing.
    const uint32_t after = LastEntryLine(entries[entry].group);
    SetEntryLine(entry, InsertLine(lineText, after));
  }
}

bool qolIniConfig::RemoveEntry(uint32_t group, const wxString& name) {
  const uint32_t entry = FindEntry(group, name);
  if (entry == kNone) return false;
  Unsave(entry);
  Group& g = groups[group];
  const uint32_t line = entries[entry].line;
  if (line != kNone) {
    if (g.lastEntry == entry) {
      // The new last entry is the one on the line just above, if any.
      const uint32_t above = lines[line].prev;
      g.lastEntry = kNone;
      for (const uint32_t other : g.entries) {
        if (entries[other].line == above) {
          g.lastEntry = other;
          break;
        }
      }
      if (line == g.line) g.line = kNone;
    }
    RemoveLine(line);
  }
  // The name is read before the entry loses its group; this works after RemoveLine because the
  // entry still holds the unlinked line's id.
  entryIndex.Erase(qolIniIndex::Hash(group, EntryName(entry)), entry);
  const uint32_t slot = entries[entry].slot;
  g.entries[slot] = g.entries.back();
  entries[g.entries[slot]].slot = slot;
  g.entries.pop_back();
  entries[entry].group = kNone;
  ++version;
  return true;
}

bool qolIniConfig::DoReadString(const wxString& key, wxString* value) const {
  // The changer sets the path to the key's group for the lookup and restores it on return. Because
  // SetPath creates groups, a key in a missing group adds that group, without a header line.
  wxConfigPathChanger changer(this, key);
  const uint32_t entry = FindEntry(current, changer.Name());
  if (entry == kNone) return false;
  *value = EntryValue(entry);
  return true;
}

bool qolIniConfig::DoReadLong(const wxString& key, long* value) const {
  wxString read;
  if (!Read(key, &read)) return false;
  // Spaces after a number don't make it text.
  read.Trim();
  return read.ToLong(value);
}

bool qolIniConfig::DoReadBinary(const wxString& key, wxMemoryBuffer* buffer) const {
  wxString read;
  if (!Read(key, &read)) return false;
  *buffer = wxBase64Decode(read);
  return true;
}

bool qolIniConfig::DoWriteString(const wxString& key, const wxString& value) {
  wxConfigPathChanger changer(this, key);
  const wxString name = changer.Name();
  if (name.empty()) {
    // Writing to a group's path gives the group its header.
    GroupLine(current);
    return true;
  }
  // A write cannot make a name that starts with "!", since that would be read back as an immutable
  // entry.
  if (name[0] == '!') return false;
  uint32_t entry = FindEntry(current, name);
  if (entry == kNone) entry = AddEntry(current, name, true);
  SetEntryValue(entry, value);
  return true;
}

// Integers are stored as decimal text, which DoReadLong parses back.
bool qolIniConfig::DoWriteLong(const wxString& key, long value) { return Write(key, wxString::Format("%ld", value)); }

// Binary data is stored as base64 text, which DoReadBinary decodes.
bool qolIniConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) {
  return Write(key, wxBase64Encode(buffer));
}

bool qolIniConfig::RenameEntry(const wxString& oldName, const wxString& newName) {
  const uint32_t entry = FindEntry(current, oldName);
  if (entry == kNone || FindEntry(current, newName) != kNone) return false;
  const wxString value = EntryValue(entry);
  // Done as a remove and an add: the old line goes, and the renamed entry gets a new line after
  // the group's last entry, so its place in the text moves.
  if (!RemoveEntry(current, oldName)) return false;
  SetEntryValue(AddEntry(current, newName, true), value);
  return true;
}

bool qolIniConfig::DeleteEntry(const wxString& key, bool deleteGroupIfEmpty) {
  wxConfigPathChanger changer(this, key);
  if (!RemoveEntry(current, changer.Name())) return false;
  const Group& group = groups[current];
  // Once its last entry and subgroup are gone, the group is removed from its parent and the path
  // is left at the parent. The root is never removed this way.
  if (deleteGroupIfEmpty && current != 0 && group.entries.empty() && group.groups.empty()) {
    const wxString name = group.name;
    SetPath("..");
    DeleteSubgroup(current, name);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Content

wxString qolIniConfig::Content(uint32_t entry) const {
  const uint32_t group = entries[entry].group;
  // For entry k=v in group b under a, this gives "/a/b/k=v"; at the root it gives "/k=v".
  const wxString prefix = group == 0 ? wxString(wxCONFIG_PATH_SEPARATOR) : FullName(group) + wxCONFIG_PATH_SEPARATOR;
  return prefix + EntryName(entry) + "=" + EntryValue(entry);
}

void qolIniConfig::Unsave(uint32_t entry) {
  // Only the first change after a save is noted, so unsavedContent holds the saved state and not
  // the steps in between.
  if (!entries[entry].saved) return;
  unsavedContent.push_back(Content(entry));
  entries[entry].saved = false;
}

std::vector<wxString> qolIniConfig::GetContent() const {
  std::vector<wxString> content;
  for (uint32_t entry = 0; entry < entries.size(); ++entry) {
    if (entries[entry].group != kNone) content.push_back(Content(entry));
  }
  std::sort(content.begin(), content.end());
  return content;
}

bool qolIniConfig::ContentChanged() const {
  // Saved entries are as they were; the content is the same when the
  // entries changed since make up exactly what they replaced.
  std::vector<wxString> changed;
  for (uint32_t entry = 0; entry < entries.size(); ++entry) {
    if (entries[entry].group != kNone && !entries[entry].saved) changed.push_back(Content(entry));
  }
  // Changing x from 1 to 2 and back to 1 gives changed ["/x=1"] and replaced ["/x=1"], so no
  // change is reported.
  if (changed.size() != unsavedContent.size()) return true;
  std::vector<wxString> replaced = unsavedContent;
  std::sort(changed.begin(), changed.end());
  std::sort(replaced.begin(), replaced.end());
  return changed != replaced;
}

void qolIniConfig::MarkSaved() {
  // Entries cut off by a deletion are marked as well, but GetContent and ContentChanged skip them.
  for (Entry& entry : entries) entry.saved = true;
  unsavedContent.clear();
}
