#ifndef GALLERY_REPORT_SHEETFACTS_H
#define GALLERY_REPORT_SHEETFACTS_H

#include "skinrendering.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// One rule of a skin's sheets, as written.
struct SheetRule
{
    QString file;
    int line = 0; // of its first selector
    QStringList selectors;
    QStringList declarations; // "property: value", in order
    QList<int> declarationLines;
    QStringList urls; // every url(...) target, ":/" form
};

QList<SheetRule> readRules(const SkinRendering &rendering);

// A rule that differs between two skins: its text changed, or it is in one
// skin only. Rules are told apart by file and selector list.
struct RuleChange
{
    enum Kind { Changed, Added, Removed };
    Kind kind = Changed;
    QString file;
    int beforeLine = 0; // 0: not in the skin before
    int afterLine = 0;
    QStringList selectors;    // of both sides
    QStringList removedLines; // "file:line: text" of the skin before
    QStringList addedLines;   // "file:line: text" of the skin after

    QString title() const; // "Button.qss:12 OxelGUIToolkit--CPushButton:hover"
};

QList<RuleChange> compareRules(const QList<SheetRule> &before, const QList<SheetRule> &after);

// An image file that differs: other bytes, or in one skin only.
struct ImageChange
{
    RuleChange::Kind kind = RuleChange::Changed;
    QString resourcePath;
    QSize beforeSize;
    QSize afterSize;
};

QList<ImageChange> compareImages(const SkinRendering &before, const SkinRendering &after);

// A colour the sheets use, with every declaration that uses it.
struct ColourUse
{
    QColor colour;
    QStringList written; // as the sheets spell it: "#E3E4E6", "rgba(0, 0, 0, 0.3)"
    QStringList uses;    // "Button.qss:14  OxelGUIToolkit--CPushButton  background-color"
};

QList<ColourUse> paletteOf(const QList<SheetRule> &rules);

// Where the sheets name an image: "Tab.qss:40  CTabBar::tab  border-image".
QStringList usesOfImage(const QList<SheetRule> &rules, const QString &resourcePath);

// The size an image file declares (an SVG: its view), or an invalid size.
QSize imageSize(const QByteArray &bytes, const QString &fileName);

#endif
