#ifndef SKIN_EMBEDDEDCOLLECTION_H
#define SKIN_EMBEDDEDCOLLECTION_H

// The build names each skin's namespace (its key) with SKIN_NAMESPACE.
#ifndef SKIN_NAMESPACE
#error "SKIN_NAMESPACE is not defined"
#endif

namespace SKIN_NAMESPACE {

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

} // namespace SKIN_NAMESPACE

#endif
