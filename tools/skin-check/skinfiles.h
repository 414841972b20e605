#ifndef SKINCHECK_SKINFILES_H
#define SKINCHECK_SKINFILES_H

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

    // A source tree laid out like resources/: each folder in its images/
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

    QString resourcePath(const QString &filePath) const;
    // Images by resource path without ":/", sheets by file name.
    QString displayName(const QString &filePath) const;

    // The file a url(...) reference names, or empty when it names none. A
    // relative path is left to the host's working directory and does not
    // resolve here.
    QString resolve(const QString &reference) const;
    static bool isResourceReference(const QString &reference);

    static bool isImageName(const QString &fileName);

private:
    void collect(const QString &base);

    QString m_directory;
    QStringList m_roots;
    QStringList m_sheets;
    QStringList m_images;
    QStringList m_others;
};

} // namespace SkinCheck

#endif
