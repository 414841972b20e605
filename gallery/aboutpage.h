#ifndef GALLERY_ABOUTPAGE_H
#define GALLERY_ABOUTPAGE_H

class QWidget;
class SkinSession;

// What the host knows of the loaded skin: its metadata, keys, library file
// and resource roots, the style sheets in the order they are applied, and
// every library the scan of the plug-in tree found.
QWidget *createAboutPage(SkinSession *session);

#endif
