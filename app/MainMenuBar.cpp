/*
 * Turns the flat entry table into nested menus. Create scans the table for Menu entries, and
 * FillMenu appends the entries that follow until the matching End, calling itself at each Submenu
 * so that inner End entries close inner menus first. Top-level entries that are not Menu are
 * skipped. Every label and help string comes from MainMenuTable.
 */
#include "app/MainMenuBar.h"

#include <vector>

#include <wx/intl.h>
#include <wx/menu.h>

#include "app/MainMenuTable.h"

namespace {
using Kind = MainMenuTable::Kind;
using Entry = MainMenuTable::Entry;

// Fills the menu from the entries after `pos` up to the matching End;
// returns the position after that End.
size_t FillMenu(wxMenu* menu, const std::vector<Entry>& table, size_t pos) {
  // A table with no closing End simply ends the menu at the table's end.
  while (pos < table.size()) {
    const Entry& e = table[pos++];
    switch (e.kind) {
      case Kind::End:
        return pos;
      case Kind::Separator:
        menu->AppendSeparator();
        break;
      case Kind::Submenu: {
        auto* sub = new wxMenu;
        // The submenu is filled first, and pos moves past its End before it is appended.
        pos = FillMenu(sub, table, pos);
        menu->Append(e.id, MainMenuTable::Label(e), sub, MainMenuTable::Help(e));
        break;
      }
      case Kind::Check:
      // Hash type entries become check items, like Check entries.
      case Kind::HashType:
        menu->AppendCheckItem(e.id, MainMenuTable::Label(e), MainMenuTable::Help(e));
        break;
      case Kind::Item:
      case Kind::CopyColumn:
      case Kind::Menu:
        menu->Append(e.id, MainMenuTable::Label(e), MainMenuTable::Help(e));
        break;
    }
  }
  return pos;
}
}  // namespace

wxMenuBar* MainMenuBar::Create() {
  auto* bar = new wxMenuBar;
  const std::vector<Entry>& table = MainMenuTable::Get();
  size_t pos = 0;
  while (pos < table.size()) {
    const Entry& e = table[pos++];
    if (e.kind != Kind::Menu) continue;
    auto* menu = new wxMenu;
    pos = FillMenu(menu, table, pos);
    bar->Append(menu, MainMenuTable::Label(e));
  }
  return bar;
}
