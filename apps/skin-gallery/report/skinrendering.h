#ifndef GALLERY_REPORT_SKINRENDERING_H
#define GALLERY_REPORT_SKINRENDERING_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Gallery;

// One state of one catalogue entry as a skin draws it.
struct RenderedCell
{
    QString family;
    QString entryClass; // as the catalogue names it: "CPushButton", "QRadioButton"
    QString variant;    // the catalogue's variant, or empty
    QString className;  // the widget's class: "OxelGUIToolkit::CPushButton"
    QString objectName; // the widget's object name, or empty
    QString state;
    QString description;   // how the state was made
    bool snapshot = false; // made with the pointer, focus or a pop-up
    QString error;         // why the state could not be made, or empty
    QImage image;          // null when the state could not be made

    // Identifies the cell across two renderings of the same catalogue.
    QString key() const;
    // "CPushButton (variant) · hover"
    QString title() const;
};

struct SkinSheet
{
    QString name; // "Button.qss"
    QByteArray text;
};

struct SkinImage
{
    QString resourcePath; // ":/OxelGUIToolkit/Tab/Images/Tab/TabBg.png"
    QByteArray bytes;
};

// Everything a report needs of one skin: where it came from, its sheets in
// the order they are applied, its images by resource path, what applying it
// found, and every state cell of every family page.
struct SkinRendering
{
    QString label;       // for people: "plug-in tree ..." or "source tree ..."
    QString environment; // platform, font, language and direction the cells were drawn with
    QList<SkinSheet> sheets;
    QList<SkinImage> images;
    QStringList findings;
    QVector<RenderedCell> cells;

    bool write(const QString &path, QString *error) const;
    static bool read(const QString &path, SkinRendering *rendering, QString *error);
};

using RenderProgress = std::function<void(int familiesDone, int families, const QString &family)>;

// Draws every state cell of every family as the set-up gallery shows them
// (each on the gallery's state stage) and collects the skin's files: the
// watched source tree's with --skin-dir, else the loaded library's.
SkinRendering renderSkin(Gallery &gallery, const RenderProgress &progress);

#endif
