#pragma once

class wxMenuBar;

/** Builds the main window's menu bar from the menu table. */
class MainMenuBar {
 public:
  /** A new menu bar with every menu, item and submenu of MainMenuTable. */
  static wxMenuBar* Create();
};
