#ifndef SKINCHECK_SKINFILES_H
#define SKINCHECK_SKINFILES_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

// The files of a skin, either in its source tree or in the resource
// collections of its loaded library. Every file has a resource path, the
// name sheets and host code use for it: ":/OxelGUIToolkit/Tab/Images/Tab/TabBg.png"
// lies at "<dir>/images/OxelGUIToolkit/Tab/Images/Tab/TabBg.png" in a source
// tree (see skinsourcetree.h).
class SkinFiles
{
public:
    SkinFiles() = default;

    // A source tree laid out like skins/neutral/: each folder in its images/
    // and stylesheets/ is a resource root; other files belong to no
    // collection and are not looked at.
    static SkinFiles fromDirectory(const QString &directory);
    // The trees a loaded library added to the resource file system, as
    // ":/name" paths.
    static SkinFiles fromResourceRoots(const QStringList &roots);

    bool isDirectory() const { return !m_directory.isEmpty(); }
    QString directory() const { return m_directory; }
    QStringList roots() const { return m_roots; }
    QString location() const;

    // File paths (disk or ":/..."), by file name for sheets, by path for
    // the rest.
    QStringList sheets() const { return m_sheets; }
    QStringList images() const { return m_images; }
    QStringList otherFiles() const { return m_others; }

    // Entries of the tree that are left alone, with the reason: anything
    // but a regular file once links are followed (see skinfilereading.h).
    struct Refused
    {
        QString path;
        QString reason;
    };
    QList<Refused> refused() const { return m_refused; }
    // Files of a source tree the library's build leaves out of its
    // collections (links, hidden files, editors' leftovers), with the
    // reason; they are not checked as part of the skin.
    QList<Refused> leftOut() const { return m_leftOut; }

    QString resourcePath(const QString &filePath) const;
    // Images by resource path without ":/", sheets by file name.
    QString displayName(const QString &filePath) const;

    // The file a url(...) reference names, or empty when it names none. A
    // relative path is left to the host's working directory and does not
    // resolve here. In a source tree a resource path resolves only to what
    // the built library would hold: `problem` (if given) says why a path
    // that names something there does not (it climbs above the resource
    // root, names a file the build leaves out or no regular file).
    QString resolve(const QString &reference, QString *problem = nullptr) const;
    // The file of the tree at `top` a resource path names when the built
    // library would hold it, else empty with the reason in `problem` (empty
    // when the path simply names nothing).
    static QString fileInTree(const QString &top, const QString &resourcePath, QString *problem = nullptr);
    static bool isResourceReference(const QString &reference);

    static bool isImageName(const QString &fileName);

private:
    void collect(const QString &base);

    QString m_directory;
    QStringList m_roots;
    QStringList m_sheets;
    QStringList m_images;
    QStringList m_others;
    QList<Refused> m_refused;
    QList<Refused> m_leftOut;
};

} // namespace SkinCheck

#endif
