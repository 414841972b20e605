/*
 * Notes the file name at each call of two QSvgRenderer functions, by defining their symbols here
 * and passing the calls on to Qt. The names go through note() into a map guarded by a mutex, and
 * only while counting is switched on. Starting clears the map, while stopping leaves it readable.
 * On other platforms, or without the build switch, stubs with the same signatures take over, and
 * svgParseCountAvailable() tells a caller which kind it has.
 */
#include "svgparsecount.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QtGlobal>

#if defined(Q_OS_LINUX) && defined(Q_CC_GNU) && defined(SKIN_BENCH_COUNT_SVG_PARSES)
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace skinbench {
namespace {

QMutex mutex;
bool counting = false;
QMap<QString, int> parses;

// The lock is released on return, before the call goes on to Qt, so loading a file never happens
// under it.
void note(const QString &file)
{
    QMutexLocker lock(&mutex);
    if (counting)
        ++parses[file];
}

void *original(const char *symbol)
{
    // RTLD_NEXT searches the objects after this one. An ordinary lookup could find the replacement
    // below, which would then call itself without end.
    void *function = dlsym(RTLD_NEXT, symbol);
    if (!function) {
        std::fprintf(stderr, "skin-bench: Qt SVG has no %s\n", symbol);
        std::abort();
    }
    return function;
}

// Mangled names, which must match the __asm__ labels below letter for letter.
const char ctorSymbol[] = "_ZN12QSvgRendererC1ERK7QStringP7QObject";
const char loadSymbol[] = "_ZN12QSvgRenderer4loadERK7QString";

} // namespace
} // namespace skinbench

// These two definitions take the place of QSvgRenderer(const QString &,
// QObject *) and QSvgRenderer::load(const QString &) for the whole process
// (the executable comes first in the dynamic linker's search and exports
// them), note the file and call Qt's own.
extern "C" void skinBenchSvgRendererCtor(void *self, const QString &file,
                                         QObject *parent) __asm__("_ZN12QSvgRendererC1ERK7QStringP7QObject");
extern "C" bool skinBenchSvgRendererLoad(void *self, const QString &file) __asm__("_ZN12QSvgRenderer4loadERK7QString");

extern "C" void skinBenchSvgRendererCtor(void *self, const QString &file, QObject *parent)
{
    // In this ABI a member function takes `this` as a hidden first argument, so a plain function
    // with a leading `self` can stand in for it.
    typedef void (*Ctor)(void *, const QString &, QObject *);
    // Looked up once, at the first call; initialising a local static is thread-safe.
    static const Ctor ctor = reinterpret_cast<Ctor>(skinbench::original(skinbench::ctorSymbol));
    skinbench::note(file);
    ctor(self, file, parent);
}

extern "C" bool skinBenchSvgRendererLoad(void *self, const QString &file)
{
    typedef bool (*Load)(void *, const QString &);
    static const Load load = reinterpret_cast<Load>(skinbench::original(skinbench::loadSymbol));
    skinbench::note(file);
    return load(self, file);
}

namespace skinbench {

bool svgParseCountAvailable()
{
    return true;
}

void startCountingSvgParses()
{
    QMutexLocker lock(&mutex);
    parses.clear();
    counting = true;
}

// Returns a copy made under the lock, so later calls do not change what the caller holds.
QMap<QString, int> svgParses()
{
    QMutexLocker lock(&mutex);
    return parses;
}

void stopCountingSvgParses()
{
    QMutexLocker lock(&mutex);
    counting = false;
}

} // namespace skinbench

#else

namespace skinbench {

bool svgParseCountAvailable()
{
    return false;
}
void startCountingSvgParses() { }
// Empty here also when files were loaded, so ask svgParseCountAvailable() before reading it as "no
// parses".
QMap<QString, int> svgParses()
{
    return QMap<QString, int>();
}
void stopCountingSvgParses() { }

} // namespace skinbench

#endif
