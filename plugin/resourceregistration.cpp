#include "embeddedcollection.h"

#include <QtCore/qglobal.h>

QT_BEGIN_NAMESPACE
// Exported by Qt Core for compiled-in resources; Qt declares them in no header.
bool qRegisterResourceData(int, const unsigned char *, const unsigned char *, const unsigned char *);
bool qUnregisterResourceData(int, const unsigned char *, const unsigned char *, const unsigned char *);
QT_END_NAMESPACE

namespace SKIN_NAMESPACE {
namespace {

// Registers a collection for the lifetime of the library. Qt may refuse a
// collection; its paths then simply do not resolve, so the results are not used.
class RegisteredCollection
{
public:
    explicit RegisteredCollection(const EmbeddedCollection &collection) : m_collection(collection)
    {
        qRegisterResourceData(m_collection.formatVersion, m_collection.tree, m_collection.names, m_collection.data);
    }

    ~RegisteredCollection()
    {
        qUnregisterResourceData(m_collection.formatVersion, m_collection.tree, m_collection.names, m_collection.data);
    }

private:
    RegisteredCollection(const RegisteredCollection &) = delete;
    RegisteredCollection &operator=(const RegisteredCollection &) = delete;

    const EmbeddedCollection &m_collection;
};

// Both live in this one translation unit so that the order is fixed by the
// language, not by the linker: images are registered first and the style
// sheets that name them second; destructors unregister in reverse order.
const RegisteredCollection registeredImages(imageCollection);
const RegisteredCollection registeredStyleSheets(styleSheetCollection);

} // namespace
} // namespace SKIN_NAMESPACE
