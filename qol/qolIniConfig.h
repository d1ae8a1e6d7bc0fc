#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/config.h>

#include "qol/qolIniIndex.h"

/**
 * An INI-form settings store held in memory, read from and written to text
 * exactly as the toolkit's file store does (the same syntax, the same place
 * for new lines, comments and unknown lines kept), with the cost of reading
 * growing linearly with the text: groups and entries are found through a
 * hash index, and the text read stays in one piece that lines and entries
 * refer to until they are changed.
 *
 * Group and entry names compare without regard to case; entries and groups
 * are listed in the order of their names.
 */
class qolIniConfig : public wxConfigBase {
 public:
  /** Parses UTF-8 text without zero bytes; lines end with LF, CR or CR LF,
   *  and empty lines are dropped. */
  explicit qolIniConfig(std::string utf8Text);
  ~qolIniConfig() override;

  qolIniConfig(const qolIniConfig&) = delete;
  qolIniConfig& operator=(const qolIniConfig&) = delete;

  void SetPath(const wxString& path) override;
  const wxString& GetPath() const override { return path; }
  bool GetFirstGroup(wxString& name, long& index) const override;
  bool GetNextGroup(wxString& name, long& index) const override;
  bool GetFirstEntry(wxString& name, long& index) const override;
  bool GetNextEntry(wxString& name, long& index) const override;
  size_t GetNumberOfEntries(bool recursive = false) const override;
  size_t GetNumberOfGroups(bool recursive = false) const override;
  bool HasGroup(const wxString& name) const override;
  bool HasEntry(const wxString& name) const override;
  bool RenameEntry(const wxString& oldName, const wxString& newName) override;
  bool RenameGroup(const wxString& oldName, const wxString& newName) override;
  bool DeleteEntry(const wxString& key, bool deleteGroupIfEmpty = true) override;
  bool DeleteGroup(const wxString& key) override;
  bool DeleteAll() override;
  /** Nothing to write: the store is bound to no file. */
  bool Flush(bool currentOnly = false) override;

  /** The text: every line followed by the platform's line end, in UTF-8. */
  std::string GetText() const;
  /** Every entry as "/group/name=value", sorted: what the store holds,
   *  whatever the order of its lines. */
  std::vector<wxString> GetContent() const;
  /** Whether the content changed since the text was read or since the last
   *  MarkSaved(): an entry came, went, or has another name or value. */
  bool ContentChanged() const;
  /** Takes the present content as the one saved. */
  void MarkSaved();

 protected:
  bool DoReadString(const wxString& key, wxString* value) const override;
  bool DoReadLong(const wxString& key, long* value) const override;
  bool DoReadBinary(const wxString& key, wxMemoryBuffer* buffer) const override;
  bool DoWriteString(const wxString& key, const wxString& value) override;
  bool DoWriteLong(const wxString& key, long value) override;
  bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) override;

 private:
  static constexpr uint32_t kNone = qolIniIndex::kNone;

  /** A line of the list; its text is a piece of the text read, or a string
   *  of its own once the store wrote it. */
  struct Line {
    uint64_t start = 0;
    uint32_t length = 0;
    uint32_t own = kNone;
    uint32_t prev = kNone;
    uint32_t next = kNone;
  };
  /** An entry read from the text takes its name and value from its line
   *  until it is written; then it has a record of its own. */
  struct Entry {
    uint32_t group = kNone;
    uint32_t line = kNone;
    uint32_t own = kNone;
    /** Its position in the group's list of entries. */
    uint32_t slot = 0;
    bool immutable = false;
    /** Name, value and group are as last read or saved. */
    bool saved = true;
  };
  struct OwnEntry {
    wxString name;
    wxString value;
  };
  struct Group {
    wxString name;
    uint32_t parent = kNone;
    /** The header line; for the root, the line new entries follow. */
    uint32_t line = kNone;
    uint32_t lastEntry = kNone;
    uint32_t lastGroup = kNone;
    uint32_t slot = 0;
    std::vector<uint32_t> entries;
    std::vector<uint32_t> groups;
  };

  void Parse();
  void ParseLine(uint32_t line);
  void Reset();

  // Lines.
  uint32_t AppendLine(uint64_t start, uint32_t length);
  uint32_t InsertLine(const wxString& text, uint32_t after);
  void SetLineText(uint32_t line, const wxString& text);
  void RemoveLine(uint32_t line);

  // Groups.
  bool DoSetPath(const wxString& path, bool create);
  uint32_t FindGroup(uint32_t parent, const wxString& name) const;
  uint32_t AddGroup(uint32_t parent, const wxString& name);
  wxString FullName(uint32_t group) const;
  uint32_t GroupLine(uint32_t group);
  uint32_t LastGroupLine(uint32_t group);
  uint32_t LastEntryLine(uint32_t group);
  bool DeleteSubgroup(uint32_t parent, const wxString& name);
  void SortedChildren(uint32_t group, bool ofGroups, std::vector<uint32_t>& ids) const;
  /** The listing behind GetNextGroup and GetNextEntry, in name order. */
  bool NextListed(bool ofGroups, wxString& name, long& index) const;
  /** The subgroups or entries of the current group (and below). */
  size_t CountBelow(bool ofGroups, bool recursive) const;

  // Entries.
  wxString EntryName(uint32_t entry) const;
  wxString EntryValue(uint32_t entry) const;
  uint32_t FindEntry(uint32_t group, const wxString& name) const;
  /** A new entry; `own` gives it a record of its own (else its line, set
   *  next, holds name and value). */
  uint32_t AddEntry(uint32_t group, const wxString& name, bool own);
  void SetEntryLine(uint32_t entry, uint32_t line);
  void SetEntryValue(uint32_t entry, const wxString& value);
  bool RemoveEntry(uint32_t group, const wxString& name);
  void OwnEntryRecord(uint32_t entry);
  /** Notes an entry's saved content before it changes. */
  void Unsave(uint32_t entry);
  wxString Content(uint32_t entry) const;

  std::string text;
  std::vector<Line> lines;
  std::vector<wxString> ownLines;
  uint32_t head = kNone;
  uint32_t tail = kNone;

  std::vector<Group> groups;
  std::vector<Entry> entries;
  std::vector<OwnEntry> ownEntries;
  qolIniIndex groupIndex;
  qolIniIndex entryIndex;

  wxString path;
  uint32_t current = 0;
  /** The saved content of entries that have changed since. */
  std::vector<wxString> unsavedContent;

  /** The sorted names of the last group listed, until the next change. */
  mutable std::vector<wxString> listedNames;
  mutable uint32_t listedGroup = kNone;
  mutable bool listedGroups = false;
  mutable uint64_t listedVersion = 0;
  uint64_t version = 1;
};
