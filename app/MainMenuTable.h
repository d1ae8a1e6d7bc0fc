#pragma once

#include <vector>

#include <wx/string.h>

/**
 * The main window's menus as data: every menu, item, submenu and separator
 * in display order. The menu bar builder walks it, and so do the tests that
 * hold it against the expected menus. Labels and help texts are the
 * untranslated catalogue keys; Label() and Help() give what is shown.
 */
class MainMenuTable {
 public:
  enum class Kind {
    Menu,       ///< a menu of the menu bar; the entries up to its End belong to it
    Submenu,    ///< a submenu item; the entries up to its End belong to it
    End,        ///< closes the innermost Menu or Submenu
    Item,       ///< a plain command
    Check,      ///< a check item
    Separator,
    HashType,   ///< a check item for the hash type `arg`
    CopyColumn  ///< "Copy Item" of the column `arg`
  };

  struct Entry {
    Kind kind;
    int id;             ///< 0 for Menu, End and Separator
    const char* label;  ///< null for HashType and CopyColumn (from the registry)
    const char* help;   ///< null when the item has none
    int arg;            ///< the hash type or column id; -1 otherwise
  };

  /** The whole table. Built on first use; labels of hash types and columns
   *  are looked up when shown, so the table itself needs no registry. */
  static const std::vector<Entry>& Get();

  /** The shown label (translated; the accelerator after a tab). */
  static wxString Label(const Entry& entry);
  /** The shown help text (translated); empty when the item has none. */
  static wxString Help(const Entry& entry);

  /** The hash type of a command id; -1 when the id is no hash type item. */
  static int TypeOfId(int id);
  /** The command id of a real hash type; -1 for any other type. */
  static int IdOfType(int type);

  /** The first and last ids of the "Copy Item" entries (columns 0..13). */
  static constexpr int kCopyItemFirst = 3802;
  static constexpr int kCopyItemLast = 3802 + 13;
};
