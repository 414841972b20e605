#ifndef SKINSHEETS_H
#define SKINSHEETS_H

// The skin's 21 style sheets with the number of rules each holds, where they
// lie in the source tree and in the style sheet collection, and how the tests
// read them.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <skinsourcetree.h>

namespace SkinSheets {

struct Entry
{
    const char *name;
    int rules;
};

const Entry entries[] = {
    {"Bar.qss", 64},
    {"BaseCentralWidget.qss", 0},
    {"Button.qss", 24},
    {"Calendar.qss", 42},
    {"CheckBox.qss", 27},
    {"ComboBox.qss", 44},
    {"Dialog.qss", 41},
    {"Edit.qss", 18},
    {"MacSpecial.qss", 1},
    {"Menu.qss", 21},
    {"MultiPageTableView.qss", 16},
    {"ProgressBar.qss", 2},
    {"Radio.qss", 11},
    {"ScheduleWidget.qss", 14},
    {"Slider.qss", 13},
    {"Tab.qss", 10},
    {"TimeSlider.qss", 28},
    {"ToolBox.qss", 7},
    {"Tree.qss", 35},
    {"VolumeWidget.qss", 8},
    {"Widget.qss", 18},
};

const int totalRules = 444;
const char emptySheet[] = "BaseCentralWidget.qss";

inline QStringList names()
{
    QStringList result;
    for (const Entry &entry : entries)
        result.append(QLatin1String(entry.name));
    return result;
}

inline QString sourceDir()
{
    return SkinSourceTree::styleSheetDirectory(QString::fromLocal8Bit(SKIN_RESOURCES_DIR));
}

inline QString resourceDir()
{
    return QStringLiteral(":/") + SkinSourceTree::styleSheetPath();
}

inline QString sourcePath(const QString &name)
{
    return sourceDir() + QLatin1Char('/') + name;
}

inline QString resourcePath(const QString &name)
{
    return resourceDir() + QLatin1Char('/') + name;
}

// The whole file, or a null array if it cannot be opened.
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

} // namespace SkinSheets

#endif
