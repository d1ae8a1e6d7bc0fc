/*
 * Builds, once, the flat entry list that MainMenuBar walks, where each Menu or Submenu is closed
 * by a later End, innermost first. Labels and help are kept as untranslated keys and are
 * translated on request. HashType and CopyColumn entries have no label; Label and Help derive
 * their text from the entry's arg through the hash manager or the file-entry column names.
 * TypeOfId and IdOfType map hash types to menu ids in four bands, leaving out 1024 and 1044, the
 * HAVAL and RIPEMD submenu ids.
 */
#include "app/MainMenuTable.h"

#include <wx/intl.h>

#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"

namespace {
using Kind = MainMenuTable::Kind;
using Entry = MainMenuTable::Entry;

// An arg of -1 marks entries that carry neither a hash type nor a column.
Entry Menu(const char* title) { return {Kind::Menu, 0, title, nullptr, -1}; }
Entry Sub(int id, const char* label, const char* help = nullptr) { return {Kind::Submenu, id, label, help, -1}; }
Entry End() { return {Kind::End, 0, nullptr, nullptr, -1}; }
Entry Item(int id, const char* label, const char* help) { return {Kind::Item, id, label, help, -1}; }
Entry Check(int id, const char* label, const char* help) { return {Kind::Check, id, label, help, -1}; }
Entry Sep() { return {Kind::Separator, 0, nullptr, nullptr, -1}; }

// The hash type items of the types first..last, each under the id its type maps to.
void AddTypes(std::vector<Entry>& table, int first, int last) {
  // Each type's id comes from IdOfType, so menu ids and TypeOfId stay in step; a type outside the
  // bands would get id -1.
  for (int t = first; t <= last; ++t) table.push_back({Kind::HashType, MainMenuTable::IdOfType(t), nullptr, nullptr, t});
}

std::vector<Entry> BuildTable() {
  std::vector<Entry> t;
  t.push_back(Menu(wxTRANSLATE("&File")));
  t.push_back(Item(1001, wxTRANSLATE("Add &Files..."), wxTRANSLATE("Add files to the list")));
  t.push_back(Item(1002, wxTRANSLATE("Add &Directory..."),
                   wxTRANSLATE("A directory is specified, and files under that is added to the list")));
  t.push_back(Sep());
  t.push_back(Item(5000, wxTRANSLATE("&Open Checksum File...\tCtrl+O"), wxTRANSLATE("Open the checksum file")));
  t.push_back(Item(5004, wxTRANSLATE("&Save Checksum File As...\tCtrl+S"), wxTRANSLATE("Save checksums to the file")));
  t.push_back(Sep());
  t.push_back(Item(1012, wxTRANSLATE("File &Information..."), wxTRANSLATE("Show the file Information")));
  t.push_back(Sep());
  t.push_back(Item(1003, wxTRANSLATE("Directory &Conversion..."), wxTRANSLATE("Convert the directory of the list file")));
  t.push_back(Sep());
  t.push_back(Item(5006, wxTRANSLATE("E&xit"), wxTRANSLATE("Exit the application")));
  t.push_back(End());

  t.push_back(Menu(wxTRANSLATE("&Edit")));
  t.push_back(Item(5032, wxTRANSLATE("&Copy\tCtrl+C"), wxTRANSLATE("Copy selected lines to clipboard")));
  t.push_back(Sub(3800, wxTRANSLATE("Copy &Item")));
  // There are fourteen copy-column entries, with ids kCopyItemFirst + 0 through + 13 and arg equal
  // to the column, which OnCopyItem recovers from the id.
  for (int k = 0; k <= 13; ++k) t.push_back({Kind::CopyColumn, MainMenuTable::kCopyItemFirst + k, nullptr, nullptr, k});
  t.push_back(End());
  t.push_back(Item(5038, wxTRANSLATE("&Delete\tDel"), wxTRANSLATE("Delete selected files from the list")));
  t.push_back(Item(5034, wxTRANSLATE("C&lear\tCtrl+N"), wxTRANSLATE("Clear the list")));
  t.push_back(Sep());
  t.push_back(Item(1004, wxTRANSLATE("Set &Binary Mode"), wxTRANSLATE("Set the binary mode")));
  t.push_back(Item(1005, wxTRANSLATE("Set &Text Mode"), wxTRANSLATE("Set the text mode")));
  t.push_back(Sep());
  t.push_back(Item(3851, wxTRANSLATE("Find P&revious\tShift+F3"), wxTRANSLATE("Find the previous text string")));
  t.push_back(Item(3852, wxTRANSLATE("Find &Next\tF3"), wxTRANSLATE("Find the next text string")));
  t.push_back(Item(5035, wxTRANSLATE("&Find...\tCtrl+F"), wxTRANSLATE("Find the text string")));
  t.push_back(Sep());
  t.push_back(Item(5037, wxTRANSLATE("Select &All\tCtrl+A"), wxTRANSLATE("Select all files")));
  t.push_back(End());

  t.push_back(Menu(wxTRANSLATE("&View")));
  t.push_back(Sub(1007, wxTRANSLATE("&Toolbar")));
  t.push_back(Check(1008, wxTRANSLATE("&Show Toolbar"), wxTRANSLATE("Show the toolbar")));
  t.push_back(Check(1009, wxTRANSLATE("Show T&ext"), wxTRANSLATE("Show the text string in the toolbar")));
  t.push_back(Sep());
  t.push_back(Item(1010, wxTRANSLATE("&Font of Hash Choice..."), wxTRANSLATE("Specify the font of the hash choice")));
  t.push_back(End());
  t.push_back(Check(1011, wxTRANSLATE("&Statusbar"), wxTRANSLATE("Show the statusbar")));
  t.push_back(Sep());
  t.push_back(Item(1006, wxTRANSLATE("&Update\tF5"), wxTRANSLATE("Update the file information")));
  t.push_back(End());

  t.push_back(Menu(wxTRANSLATE("H&ash")));
  t.push_back(Item(1013, wxTRANSLATE("&Compute\tF7"), wxTRANSLATE("Compute checksums of selected files")));
  t.push_back(Item(1014, wxTRANSLATE("Compute &All\tF8"), wxTRANSLATE("Compute all checksums")));
  t.push_back(Sep());
  t.push_back(Item(1015, wxTRANSLATE("&Stop"), wxTRANSLATE("Cancel processing")));
  t.push_back(Sep());
  t.push_back(Item(1016, wxTRANSLATE("Compute From &Text String..."), wxTRANSLATE("Compute from the text string")));
  t.push_back(Sep());
  // Types 0 to 5 sit directly in the Hash menu at ids 1018 to 1023.
  AddTypes(t, 0, 5);
  t.push_back(Sub(1024, "HAVAL", wxTRANSLATE("Specify HAVAL")));
  // The first HAVAL item names the family and carries type 6.
  t.push_back({Kind::HashType, 1025, "HAVAL", wxTRANSLATE("Specify HAVAL"), 6});
  t.push_back(Sep());
  // Types 7 to 21 fill the HAVAL submenu in groups of five, after type 6; type 7 gets 1025 + 1 =
  // 1026.
  AddTypes(t, 7, 11);
  t.push_back(Sep());
  AddTypes(t, 12, 16);
  t.push_back(Sep());
  AddTypes(t, 17, 21);
  // This End closes the HAVAL submenu; types 22 to 24 then return to the Hash menu level.
  t.push_back(End());
  AddTypes(t, 22, 24);
  t.push_back(Sub(1044, "RIPEMD", wxTRANSLATE("Specify RIPEMD")));
  AddTypes(t, 25, 28);
  // This End closes the RIPEMD submenu (types 25 to 28), so types 29 to 35 sit in the Hash menu,
  // closed by the next End.
  t.push_back(End());
  AddTypes(t, 29, 35);
  t.push_back(End());

  t.push_back(Menu(wxTRANSLATE("&Tool")));
  t.push_back(Item(1058, wxTRANSLATE("Show &Text...\tCtrl+T"), wxTRANSLATE("Show the text string")));
  t.push_back(Sep());
  t.push_back(Item(1057, wxTRANSLATE("&Preferences..."), wxTRANSLATE("Edits settings")));
  t.push_back(End());

  t.push_back(Menu(wxTRANSLATE("&Help")));
  t.push_back(Item(5009, wxTRANSLATE("&Help...\tF1"), wxTRANSLATE("Show the help")));
  t.push_back(Sep());
  t.push_back(Item(1059, wxTRANSLATE("Self &Test..."), wxTRANSLATE("Execute the self-test")));
  t.push_back(Sep());
  t.push_back(Item(5014, wxTRANSLATE("&About..."), wxTRANSLATE("Show the version and the copyright")));
  t.push_back(End());
  return t;
}
}  // namespace

const std::vector<Entry>& MainMenuTable::Get() {
  // The table is built on the first call and the same vector is returned on every later call.
  static const std::vector<Entry> table = BuildTable();
  return table;
}

// An explicit label wins; otherwise the text comes from the kind, and a CopyColumn entry with arg
// 3 is named by column 3.
wxString MainMenuTable::Label(const Entry& entry) {
  if (entry.label) return wxGetTranslation(entry.label);
  if (entry.kind == Kind::HashType) return wxString::FromUTF8(HashMgr::Get().GetDisplayName(entry.arg));
  if (entry.kind == Kind::CopyColumn) return FileEntry::GetColumnName(entry.arg);
  return wxString();
}

wxString MainMenuTable::Help(const Entry& entry) {
  // The HAVAL family item has its own help, so only unlabelled hash types fall through to the
  // formatted description.
  if (entry.help) return wxGetTranslation(entry.help);
  if (entry.kind == Kind::HashType) {
    return wxString::Format(_("Specify %s"), wxString::FromUTF8(HashMgr::Get().GetDescription(entry.arg)));
  }
  return wxString();
}

int MainMenuTable::TypeOfId(int id) {
  // For example, id 1030 gives 1030 - 1025 + 6 = 11; ids 1024 and 1044 fall between bands and give
  // -1.
  if (id >= 1018 && id <= 1023) return id - 1018;
  if (id >= 1025 && id <= 1040) return id - 1025 + 6;
  if (id >= 1041 && id <= 1043) return id - 1041 + 22;
  if (id >= 1045 && id <= 1055) return id - 1045 + 25;
  return -1;
}

int MainMenuTable::IdOfType(int type) {
  if (type >= 0 && type <= 5) return 1018 + type;
  if (type >= 6 && type <= 21) return 1025 + type - 6;
  if (type >= 22 && type <= 24) return 1041 + type - 22;
  // For example, type 23 gives 1041 + 1 = 1042; negative types and types from HashTypeCount upward
  // give -1.
  if (type >= 25 && type < HashTypeCount) return 1045 + type - 25;
  return -1;
}
