#include "stylesheetset.h"

#include "regularfile.h"
#include "resourcestorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QResource>

namespace clientframework {

QString StyleSheetSet::skinDirectory()
{
    return QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit");
}

QStringList StyleSheetSet::skinFileNames()
{
    return QStringList() << QStringLiteral("Bar.qss") << QStringLiteral("BaseCentralWidget.qss")
                         << QStringLiteral("Button.qss") << QStringLiteral("Calendar.qss")
                         << QStringLiteral("CheckBox.qss") << QStringLiteral("ComboBox.qss")
                         << QStringLiteral("Dialog.qss") << QStringLiteral("Edit.qss")
                         << QStringLiteral("MacSpecial.qss") << QStringLiteral("Menu.qss")
                         << QStringLiteral("MultiPageTableView.qss") << QStringLiteral("ProgressBar.qss")
                         << QStringLiteral("Radio.qss") << QStringLiteral("ScheduleWidget.qss")
                         << QStringLiteral("Slider.qss") << QStringLiteral("Tab.qss")
                         << QStringLiteral("TimeSlider.qss") << QStringLiteral("ToolBox.qss")
                         << QStringLiteral("Tree.qss") << QStringLiteral("VolumeWidget.qss")
                         << QStringLiteral("Widget.qss");
}

QStringList StyleSheetSet::defaultOrder(Platform platform)
{
    // Alphabetical order already puts the file that should win each
    // equal-weight contest later: ProgressBar after Bar (the progress bar's
    // own chunk colour), ComboBox after Calendar (a time edit looks like the
    // other inputs), Edit after Calendar and ComboBox (validation borders
    // show in every state), Tree after ComboBox and Tab (item view rows and
    // the muted no-data text). It is spelt out so that a new file cannot
    // silently change the outcome. MacSpecial.qss, a platform adjustment,
    // comes last.
    QStringList order = skinFileNames();
    order.removeOne(QStringLiteral("MacSpecial.qss"));
    if (platform == Platform::MacOS)
        order.append(QStringLiteral("MacSpecial.qss"));
    return order;
}

QStringList StyleSheetSet::defaultOrder()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_OSX)
    return defaultOrder(Platform::MacOS);
#else
    return defaultOrder(Platform::Other);
#endif
}

StyleSheetSet::StyleSheetSet(const QString &directory) : m_directory(directory), m_order(defaultOrder()) { }

QString StyleSheetSet::directory() const
{
    return m_directory;
}

QStringList StyleSheetSet::order() const
{
    return m_order;
}

SkinError StyleSheetSet::setOrder(const QStringList &fileNames)
{
    if (fileNames.isEmpty())
        return SkinError(SkinError::InvalidOrder,
                         QStringLiteral("The style sheet order is empty; list at least one file."));
    QStringList seen;
    for (const QString &name : fileNames) {
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || !name.endsWith(QLatin1String(".qss")))
            return SkinError(SkinError::InvalidOrder,
                             QStringLiteral("'%1' is not a style sheet file name; use a bare name "
                                            "such as 'Button.qss'.")
                                 .arg(name));
        if (seen.contains(name))
            return SkinError(SkinError::InvalidOrder,
                             QStringLiteral("'%1' is listed twice in the style sheet order.").arg(name));
        seen.append(name);
    }
    m_order = fileNames;
    return SkinError();
}

SkinError StyleSheetSet::read(const QString &fileName, QByteArray *text) const
{
    const QString path = m_directory + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(path))
        return SkinError(
            SkinError::StyleSheetNotFound,
            QStringLiteral("Style sheet '%1' not found%2.")
                .arg(path, path.startsWith(QLatin1Char(':')) ? QStringLiteral(" (is the skin loaded?)") : QString()));

    // A plain resource is the library's constant data. It is copied: bytes
    // handed out must outlive the library, which may be unloaded while the
    // caller still holds them.
    const QResource resource(path);
    if (resource.isValid() && isStoredPlain(resource)) {
        *text = QByteArray(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
        return SkinError();
    }
    QFile file;
    const SkinError opened = openRegularFile(&file, path);
    if (opened.isError())
        return opened.code() == SkinError::FileUnreadable
            ? SkinError(SkinError::StyleSheetUnreadable,
                        QStringLiteral("Cannot read style sheet '%1': %2").arg(path, opened.errorString()))
            : opened;
    *text = file.readAll();
    return SkinError();
}

SkinError StyleSheetSet::join(QString *sheet) const
{
    QList<QByteArray> parts;
    int size = 0;
    for (const QString &name : m_order) {
        QByteArray text;
        const SkinError error = read(name, &text);
        if (error.isError())
            return error;
        parts.append(text);
        size += text.size() + 1;
    }
    QByteArray joined;
    joined.reserve(size);
    for (const QByteArray &part : parts) {
        if (!joined.isEmpty() && !part.isEmpty())
            joined.append('\n'); // the files end without a line end
        joined.append(part);
    }
    *sheet = QString::fromUtf8(joined);
    return SkinError();
}

} // namespace clientframework
