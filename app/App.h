#pragma once

#include <wx/app.h>

/** The application object. */
class App : public wxApp {
 public:
  App();
  bool OnInit() override;
};
