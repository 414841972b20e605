#ifndef GALLERY_REPORT_REPORTWORKERS_H
#define GALLERY_REPORT_REPORTWORKERS_H

#include "galleryoptions.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One worker process drawing one skin's cells for a report
// (`skin-gallery --render-cells FILE`).
struct Worker
{
    QString name;   // "before", "after", "skin"
    QString output; // the file it writes
    std::unique_ptr<QProcess> process;
    QByteArray pending; // its output not yet read as lines
    int done = 0;       // families drawn, of
    int total = 0;
    QString family; // the family it draws now
};

// A worker for the skin the arguments name (--plugins, --skin-dir, ...),
// drawn as the options ask (language, direction, skin on or off) in the
// environment every worker shares: offscreen, unscaled, the toolkit's clock
// held at `pinnedTime` (milliseconds since the epoch).
std::unique_ptr<Worker> makeWorker(const QString &name, const QString &output, const QStringList &skinArguments,
                                   const GalleryOptions &options, qint64 pinnedTime);

// Runs the workers side by side and shows their progress on stderr; false
// with `error` when one fails, says why in the worker's own words, or takes
// longer than ten minutes.
bool runWorkers(std::vector<std::unique_ptr<Worker>> &workers, QString *error);

#endif
