/*
 * Works out from the names of a binary's imported libraries which compiler family built it, which
 * Qt it needs and whether those choices can share one process. classifyImports goes through the
 * imports once: a Qt name is judged on the spot, another name is tried against the families table,
 * and a name that matches neither is passed over. The lists gathered on the way are compared only
 * after the loop, because a mixture shows only when all the imports have been seen. description
 * then condenses the result into one phrase.
 */
#include "runtimeimports.h"

#include <QtCore/QRegularExpression>

namespace SkinBinary {
namespace {

// One row of the families table. The patterns are anchored at both ends, so msvcrt.dll cannot pass
// for an MSVC runtime such as msvcr120.dll, whose pattern demands digits after "msvcr".
struct RuntimeFamily
{
    RuntimeImports::Toolchain toolchain;
    const char *pattern; // matched against the lower-case name
};

// The C and C++ runtimes of each compiler family. MSVC's debug runtimes end
// in "d" (msvcp140d.dll, ucrtbased.dll); MinGW uses Windows' msvcrt.dll.
const RuntimeFamily families[] = {
    {RuntimeImports::Msvc,
     "^(vcruntime\\d+(_\\d)?d?|msvcp\\d+(_\\w+)?d?|msvcr\\d+d?|ucrtbased?|api-ms-win-crt-.*)\\.dll$"},
    {RuntimeImports::MinGW, "^(libgcc_s_.*|libstdc\\+\\+-\\d+|libwinpthread-\\d+|msvcrt)\\.dll$"},
    {RuntimeImports::Gnu, "^(libstdc\\+\\+|libgcc_s|libc|libm)\\.so(\\.\\d+)*$"},
};

// Expects a name that already matched the MSVC row. The closing "d" is required here where the
// table makes it optional: msvcp140d.dll matches, msvcp140.dll does not, and the api-ms-win-crt
// names count as release.
bool isDebugMsvcRuntime(const QString &lower)
{
    static const QRegularExpression debug(
        QStringLiteral("^(vcruntime\\d+(_\\d)?d|msvcp\\d+(_\\w+)?d|msvcr\\d+d|ucrtbased)\\.dll$"));
    return debug.match(lower).hasMatch();
}

} // namespace

QString RuntimeImports::description() const
{
    QStringList parts;
    // Indexed by RuntimeImports::Toolchain, so the order must follow that enum.
    const char *names[] = {"unknown", "MSVC", "MinGW", "GNU"};
    // Runtimes of two families leave the toolchain Unknown, which reads "unknown runtime" here.
    if (!runtimeLibraries.isEmpty())
        parts << QStringLiteral("%1 runtime").arg(QLatin1String(names[toolchain]));
    if (!qtLibrary.isEmpty())
        parts << QStringLiteral("%1 Qt (%2)")
                     .arg(debugQt ? QStringLiteral("debug") : QStringLiteral("release"), qtLibrary);
    return parts.isEmpty() ? QStringLiteral("no Qt, no known runtime") : parts.join(QStringLiteral(", "));
}

RuntimeImports classifyImports(const LibraryLayout &layout)
{
    RuntimeImports result;
    // Qt5Core.dll, Qt5Cored.dll, Qt6Core.dll, libQt5Core.so.5, ...
    static const QRegularExpression qtDll(QStringLiteral("^qt(\\d)([a-z]+)\\.dll$"));
    static const QRegularExpression qtSo(QStringLiteral("^libqt(\\d)([a-z]+)\\.so(\\.\\d+)*$"));
    QStringList debugRuntimes, releaseRuntimes, qtCores;
    QList<RuntimeImports::Toolchain> seen;
    for (const QString &library : layout.imports) {
        const QString lower = library.toLower();
        QRegularExpressionMatch qt = qtDll.match(lower);
        if (!qt.hasMatch())
            qt = qtSo.match(lower);
        if (qt.hasMatch()) {
            QString module = qt.captured(2);
            const bool windows = lower.endsWith(QLatin1String(".dll"));
            // Qt5Cored.dll gives the module "cored"; the closing "d" marks the debug build and is
            // cut off so that the comparison with "core" below holds. A .so name carries no such
            // mark and leaves debug false.
            const bool debug = windows && module.endsWith(QLatin1Char('d')) && module != QLatin1String("d");
            if (debug)
                module.chop(1);
            if (qt.captured(1) != QLatin1String("5"))
                result.problems << QStringLiteral("needs %1, a library of Qt %2; a Qt 5 host cannot load it")
                                       .arg(library, qt.captured(1));
            else if (module != QLatin1String("core"))
                result.problems << QStringLiteral("needs %1; a skin needs Qt Core alone, and a host without that "
                                                  "module cannot load it")
                                       .arg(library);
            else {
                qtCores << library;
                result.qtLibrary = library;
                result.debugQt = debug;
            }
            continue;
        }
        for (const RuntimeFamily &family : families) {
            if (!QRegularExpression(QLatin1String(family.pattern)).match(lower).hasMatch())
                continue;
            result.runtimeLibraries << library;
            // Each family is entered once, so the size of this list is the number of families met,
            // not of libraries.
            if (!seen.contains(family.toolchain))
                seen << family.toolchain;
            if (family.toolchain == RuntimeImports::Msvc)
                (isDebugMsvcRuntime(lower) ? debugRuntimes : releaseRuntimes) << library;
            break;
        }
    }
    // Exactly one family settles the toolchain; none or several leave it Unknown.
    if (seen.size() == 1)
        result.toolchain = seen.first();
    else if (seen.contains(RuntimeImports::Msvc) && seen.contains(RuntimeImports::MinGW))
        result.problems << QStringLiteral("needs the runtimes of both MSVC and MinGW (%1): parts built by two "
                                          "compilers were linked together")
                               .arg(result.runtimeLibraries.join(QStringLiteral(", ")));
    if (qtCores.size() > 1)
        result.problems << QStringLiteral("needs both %1: debug and release Qt in one library")
                               .arg(qtCores.join(QStringLiteral(" and ")));
    else if (qtCores.isEmpty())
        result.problems << QStringLiteral("needs no Qt Core library; a skin built against Qt 5 needs it");
    // Runtimes that disagree among themselves are reported first; only a consistent set is
    // compared with Qt. Qt5Core.dll with vcruntime140d.dll gives true for the runtime and false
    // for debugQt, which is a problem. The toolchain condition keeps MinGW out, whose runtimes
    // never enter the debug list.
    if (!debugRuntimes.isEmpty() && !releaseRuntimes.isEmpty())
        result.problems << QStringLiteral("needs debug (%1) and release (%2) C runtimes: debug and release builds "
                                          "are mixed")
                               .arg(debugRuntimes.join(QStringLiteral(", ")),
                                    releaseRuntimes.join(QStringLiteral(", ")));
    else if (!result.qtLibrary.isEmpty() && !debugRuntimes.isEmpty() != result.debugQt
             && result.toolchain == RuntimeImports::Msvc)
        result.problems << QStringLiteral("needs %1 with the %2 C runtime (%3): debug and release builds are mixed")
                               .arg(result.qtLibrary,
                                    debugRuntimes.isEmpty() ? QStringLiteral("release") : QStringLiteral("debug"),
                                    (debugRuntimes + releaseRuntimes).join(QStringLiteral(", ")));
    return result;
}

} // namespace SkinBinary
