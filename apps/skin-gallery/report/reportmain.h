#ifndef GALLERY_REPORT_REPORTMAIN_H
#define GALLERY_REPORT_REPORTMAIN_H

#include "galleryoptions.h"

// Exit codes of --report.
enum ReportExit {
    ReportSame = 0,      // nothing differs (or the style guide was written)
    ReportDiffers = 1,   // a cell, a rule or an image differs, or applying the skin found an error
    ReportUsage = 2,     // bad command line, or a skin that cannot be used
    ReportWriteError = 3 // the report cannot be written
};

// `skin-gallery --report DIR [--compare OTHER]`, and the hidden worker
// (--render-cells FILE) that draws one skin's cells for it. Needs a
// QApplication on the offscreen platform. Returns the exit code.
int runReportMode(const GalleryOptions &options);

#endif
