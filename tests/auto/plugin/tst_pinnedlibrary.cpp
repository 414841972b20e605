// The unload checks the other tests rely on can fail. Qt's plugin loader, left
// with its default load hints, pins the library (RTLD_NODELETE, or a pinned
// module on Windows), so its unload() succeeds while the library stays: every
// check of an unloaded library must then report it still there. The library
// stays pinned for the rest of the process, hence an executable of its own.

#include "pluginprobe.h"

#include <QtCore/QPluginLoader>
#include <QtTest/QtTest>

namespace {

const char styleSheetPath[] = ":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Button.qss";
const char imagePath[] = ":/OxelGUIToolkit/Button/Images/Button/Button.png";

} // namespace

class tst_PinnedLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unloadChecksReportAPinnedLibrary();
};

void tst_PinnedLibrary::unloadChecksReportAPinnedLibrary()
{
    const QString file = PluginProbe::pluginFile();
    QVERIFY(!PluginProbe::isMapped(file));
    QVERIFY(!PluginProbe::isLoadedByDynamicLoader(file));

    QPluginLoader loader(file);
    QVERIFY(loader.loadHints() & QLibrary::PreventUnloadHint);
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QVERIFY(PluginProbe::isMapped(file));
    QVERIFY(loader.instance());
    delete loader.instance();

    QVERIFY(loader.unload());
    QVERIFY(!loader.isLoaded());
    QVERIFY(PluginProbe::isMapped(file));
    QVERIFY(PluginProbe::isLoadedByDynamicLoader(file));
    QVERIFY(QFile::exists(QLatin1String(styleSheetPath)));
    QVERIFY(QFile::exists(QLatin1String(imagePath)));
}

QTEST_GUILESS_MAIN(tst_PinnedLibrary)
#include "tst_pinnedlibrary.moc"
