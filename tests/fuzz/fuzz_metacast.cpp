// Fuzzes the interface cast of the plugin object, qt_metacast, with arbitrary
// names: it must never crash nor read past a name's terminator, and only the
// known identities may give a non-null pointer, each the right one: the class
// name and "QObject" give the object, the interface's class name and its
// identifier and QFactoryInterface's identifier give the interface part.

#include SKIN_PLUGIN_HEADER

#include <QtCore/QLibrary>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

enum class Part { Object, Interface };

struct Identity
{
    const char *name;
    Part part;
};

const Identity identities[] = {
    {SKIN_PLUGIN_CLASS_NAME, Part::Object},
    {"clientframework::ISkinPlugin", Part::Interface},
    {"com.ISkinPlugin/1.1", Part::Interface},
    {"org.qt-project.Qt.QFactoryInterface", Part::Interface},
    {"QObject", Part::Object},
};

QObject *object = nullptr;
void *interfacePart = nullptr;

[[noreturn]] void fail(const char *what, const char *name)
{
    std::fprintf(stderr, "fuzz_metacast: %s for the name \"%s\"\n", what, name ? name : "(null)");
    std::abort();
}

void *expectedCast(const char *name)
{
    for (const Identity &identity : identities) {
        if (std::strcmp(name, identity.name) == 0)
            return identity.part == Part::Object ? static_cast<void *>(object) : interfacePart;
    }
    return nullptr;
}

void check(const char *name)
{
    if (object->qt_metacast(name) != expectedCast(name))
        fail("unexpected cast result", name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Loaded once for the whole run, before fuzzing starts, so that the
    // plugin's coverage counters are known to the fuzzer.
    static QLibrary library(QString::fromLocal8Bit(SKIN_PLUGIN_FILE));
    if (!library.load())
        fail(qPrintable(library.errorString()), nullptr);
    typedef QObject *(*InstanceFunction)();
    const InstanceFunction instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    object = instance ? instance() : nullptr;
    if (!object)
        fail("no plugin object", nullptr);
    // Where the interface part lies follows from the class layout alone, not
    // from the cast under test.
    interfacePart = static_cast<clientframework::ISkinPlugin *>(static_cast<SKIN_PLUGIN_CLASS *>(object));
    if (interfacePart == static_cast<void *>(object))
        fail("the interface part lies at the object's address", nullptr);

    if (object->qt_metacast(nullptr))
        fail("non-null cast", nullptr);
    for (const Identity &identity : identities) {
        if (!object->qt_metacast(identity.name))
            fail("null cast", identity.name);
        check(identity.name);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An exact-size copy with its terminator: a read beyond it is reported.
    std::unique_ptr<char[]> name(new char[size + 1]);
    if (size)
        std::memcpy(name.get(), data, size);
    name[size] = '\0';
    check(name.get());
    return 0;
}
