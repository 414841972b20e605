#ifndef PLUGINTREE_H
#define PLUGINTREE_H

// A temporary plug-in tree (<tree>/skins/<skin>/<file>) filled with copies of
// the fixture libraries, or with files that only look like libraries.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

class PluginTree
{
public:
    PluginTree() { QDir(m_dir.path()).mkpath(QStringLiteral("skins")); }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

    // A library file name for this system, such as "libnotes.so".
    static QString libraryName(const QString &stem)
    {
#if defined(Q_OS_WIN)
        return stem + QStringLiteral(".dll");
#elif defined(Q_OS_DARWIN)
        return QStringLiteral("lib") + stem + QStringLiteral(".dylib");
#else
        return QStringLiteral("lib") + stem + QStringLiteral(".so");
#endif
    }

    // Copies a library into skins/<skin>/, keeping at most `keepBytes` of it
    // (all if negative). Returns the copy's path, empty on failure.
    QString addCopy(const QString &skin, const QString &library, qint64 keepBytes = -1)
    {
        QFile source(library);
        if (!source.open(QIODevice::ReadOnly))
            return QString();
        QByteArray bytes = source.readAll();
        if (keepBytes >= 0)
            bytes.truncate(int(keepBytes));
        return addFile(skin, QFileInfo(library).fileName(), bytes);
    }

    QString addFile(const QString &skin, const QString &fileName, const QByteArray &bytes)
    {
        const QString dir = skinDirectory(skin);
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return QFileInfo(file).absoluteFilePath();
    }

    QString skinDirectory(const QString &skin) const
    {
        return m_dir.path() + QStringLiteral("/skins/") + skin;
    }

private:
    QTemporaryDir m_dir;
};

#endif
