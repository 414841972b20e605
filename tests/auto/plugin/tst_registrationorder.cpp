// The order in which the library registers and unregisters its collections.
// This executable defines Qt's two registration functions itself, so the
// library's calls land here first; each records what resolves around the
// real call, then forwards it to Qt Core.

#include "pluginprobe.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QVector>
#include <QtTest/QtTest>

#include <dlfcn.h>

namespace {

// Stands between the plugin library and Qt Core and records how the visible resources change with
// each registration call. The two exported functions pass their arguments to forward(), which
// takes a Resolution before and after the real call and appends both to the shared list of calls.
// The test then loads and unloads the library and reads the order from those snapshots, clearing
// the list before each phase so that indexes 0 and 1 belong to that phase.
struct Resolution
{
    bool images;
    bool styleSheets;
    bool operator==(const Resolution &other) const
    {
        return images == other.images && styleSheets == other.styleSheets;
    }
};

struct Call
{
    bool registering;
    Resolution before;
    Resolution after;
};

QVector<Call> calls;

Resolution resolution()
{
    return Resolution{QFileInfo(QStringLiteral(":/OxelGUIToolkit")).isDir(),
                      QFileInfo(QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit")).isDir()};
}

typedef bool (*RegistrationFunction)(int, const unsigned char *, const unsigned char *, const unsigned char *);

bool forward(const char *mangledName, bool registering, int version, const unsigned char *tree,
             const unsigned char *names, const unsigned char *data)
{
    // RTLD_NEXT starts the search behind this executable and so finds Qt Core's function. An
    // ordinary lookup could return the function defined here, which would call itself without end.
    // If nothing is found, the call is recorded and reported as failed.
    const RegistrationFunction real = reinterpret_cast<RegistrationFunction>(dlsym(RTLD_NEXT, mangledName));
    Call call;
    call.registering = registering;
    call.before = resolution();
    const bool result = real && real(version, tree, names, data);
    call.after = resolution();
    calls.append(call);
    return result;
}

} // namespace

QT_BEGIN_NAMESPACE
Q_DECL_EXPORT bool qRegisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                                         const unsigned char *data)
{
    // dlsym() knows only the mangled name: 21 is the length of the function's name, and the rest
    // encodes an int and three pointers to const unsigned char.
    return forward("_Z21qRegisterResourceDataiPKhS0_S0_", true, version, tree, names, data);
}

Q_DECL_EXPORT bool qUnregisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                                           const unsigned char *data)
{
    return forward("_Z23qUnregisterResourceDataiPKhS0_S0_", false, version, tree, names, data);
}
QT_END_NAMESPACE

class tst_RegistrationOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imagesFirstStyleSheetsSecondReversedAtUnload();
};

void tst_RegistrationOrder::imagesFirstStyleSheetsSecondReversedAtUnload()
{
    QLibrary library(PluginProbe::pluginFile());
    // Drops registrations recorded before the library is loaded.
    calls.clear();
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QCOMPARE(calls.size(), 2);
    const Resolution nothing{false, false};
    const Resolution imagesOnly{true, false};
    const Resolution both{true, true};

    QVERIFY(calls.at(0).registering && calls.at(1).registering);
    QVERIFY(calls.at(0).before == nothing);
    QVERIFY(calls.at(0).after == imagesOnly);
    QVERIFY(calls.at(1).after == both);

    calls.clear();
    QVERIFY(library.unload());
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
    QCOMPARE(calls.size(), 2);
    QVERIFY(!calls.at(0).registering && !calls.at(1).registering);
    QVERIFY(calls.at(0).before == both);
    // The images still resolve after the first call, so it was the style sheets that went first.
    QVERIFY(calls.at(0).after == imagesOnly);
    QVERIFY(calls.at(1).after == nothing);
}

QTEST_GUILESS_MAIN(tst_RegistrationOrder)
#include "tst_registrationorder.moc"
