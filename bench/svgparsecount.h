#ifndef SKINBENCH_SVGPARSECOUNT_H
#define SKINBENCH_SVGPARSECOUNT_H

#include <QtCore/QMap>
#include <QtCore/QString>

namespace skinbench {

// Counts the SVG files that QSvgRenderer parses by file name, from any
// library of the process (QIcon's SVG engine parses that way, past Qt's
// image reader). Only where skin-bench can stand in for those two entry
// points of Qt SVG (Linux with GCC or Clang); elsewhere nothing is counted.
bool svgParseCountAvailable();
void startCountingSvgParses();
QMap<QString, int> svgParses(); // file -> parses since the start
void stopCountingSvgParses();

} // namespace skinbench

#endif
