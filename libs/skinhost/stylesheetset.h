#ifndef CLIENTFRAMEWORK_STYLESHEETSET_H
#define CLIENTFRAMEWORK_STYLESHEETSET_H

#include "skinerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace clientframework {

// The skin's style sheet files and the order in which they are joined into
// one sheet. Where rules of two files have equal weight, the later file wins,
// so the order is part of the look; see README.md for the default.
class StyleSheetSet
{
public:
    enum class Platform { MacOS, Other };

    // Where the neutral skin's library puts its sheets.
    static QString skinDirectory();
    // The 21 file names the skin ships, alphabetically.
    static QStringList skinFileNames();
    // The order used unless another is set; MacSpecial.qss only on macOS.
    static QStringList defaultOrder(Platform platform);
    static QStringList defaultOrder();

    // `directory` is a resource path (":/...") or a directory on disk.
    explicit StyleSheetSet(const QString &directory = skinDirectory());

    QString directory() const;
    QStringList order() const;

    // Bare file names ending in ".qss", each at most once. On error the
    // previous order stays.
    SkinError setOrder(const QStringList &fileNames);

    // Reads one file's bytes into memory of the caller's own, also from a
    // resource collection: they stay valid after the library is unloaded.
    // Only regular files are read from disk.
    SkinError read(const QString &fileName, QByteArray *text) const;

    // Reads every file of the order and joins them, in order, into one sheet.
    // Fails on the first file that cannot be read; `sheet` is then untouched.
    SkinError join(QString *sheet) const;

private:
    QString m_directory;
    QStringList m_order;
};

} // namespace clientframework

#endif
