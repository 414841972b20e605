#ifndef GALLERY_ABOUTPAGE_H
#define GALLERY_ABOUTPAGE_H

#include <QString>

class QWidget;
class SkinSession;

// What the host knows of the loaded skin: its metadata, keys, library file
// and resource roots, the style sheets in the order they are applied, and
// every library the scan of the plug-in tree found. With `watchedSkinDir`,
// the style sheets shown come from that source tree instead.
QWidget *createAboutPage(SkinSession *session, const QString &watchedSkinDir = QString());

#endif
