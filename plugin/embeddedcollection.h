#ifndef OXELGUITOOLKITNEUTRALSKIN_EMBEDDEDCOLLECTION_H
#define OXELGUITOOLKITNEUTRALSKIN_EMBEDDEDCOLLECTION_H

namespace OxelGUIToolKitNeutralSkin {

// A resource collection compiled into the library: the three blocks of the
// rcc format that qRegisterResourceData() takes, pointing into constant data.
// Instances are constant-initialised, so they are valid before any dynamic
// initialiser of the library runs.
struct EmbeddedCollection
{
    int formatVersion;
    const unsigned char *tree;
    const unsigned char *names;
    const unsigned char *data;
};

extern const EmbeddedCollection imageCollection;
extern const EmbeddedCollection styleSheetCollection;

} // namespace OxelGUIToolKitNeutralSkin

#endif
