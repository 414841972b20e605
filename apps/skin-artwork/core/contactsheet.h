#ifndef SKIN_ARTWORK_CONTACTSHEET_H
#define SKIN_ARTWORK_CONTACTSHEET_H

#include "artwork.h"

namespace artwork {
// One image showing every entry at 1:1 and magnified, with its name.
QImage contactSheet(const std::vector<Entry> &entries);
} // namespace artwork

#endif
