#include "app/App.h"

App::App() { SetAppName("vellumix"); }

bool App::OnInit() { return true; }
