// The settings know the records they store.
#include "filelist/Entry.h"
