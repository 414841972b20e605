#ifndef OXELGUITOOLKIT_TOOLKIT_H
#define OXELGUITOOLKIT_TOOLKIT_H

// Every stand-in class of the host toolkit, and the catalogue of them.
#include "bars.h"
#include "buttons.h"
#include "calendar.h"
#include "catalogue.h"
#include "checkboxes.h"
#include "comboboxes.h"
#include "dialogs.h"
#include "edits.h"
#include "frames.h"
#include "itemviews.h"
#include "menus.h"
#include "pagedtable.h"
#include "properties.h"
#include "schedule.h"
#include "sliders.h"
#include "tabs.h"
#include "timeslider.h"

#endif
