#pragma once

#include "qol/qolDisplayFit.h"

/** The rectangles of the displays attached now, in the toolkit's order. */
qolDisplayList qolGetScreenDisplays();

/** Makes the display fitting of the settings use the real displays. Called
 *  at start-up before the settings load; calling it again does no harm. */
void qolInstallDisplayProvider();
