// What holds for every skin folder, one data row per skin: the plugin the
// build made of it keeps the host's contract, skin-check finds nothing in it,
// Qt parses its sheets without a word, and its images are the neutral skin's
// set of files, each readable at the neutral one's size (the host lays out
// by those sizes).

#include "skinnames.h"
#include "skinsourcetree.h"

#include "ISkinPlugin.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>
#include <QtCore/QProcess>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

QString libraryFile(const SkinNames::Skin &skin)
{
    return QString::fromUtf8(skin.pluginFile);
}

// Files below a folder, as paths relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // The iterator gives files in no particular order; without the sort below, two equal folders
    // could compare as different lists.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// At file scope because a Qt message handler is a plain function and has no object to keep its
// messages in. The test clears it before each sheet.
QStringList messages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages.append(text);
}

} // namespace

class tst_EverySkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginContract_data() { skinRows(); }
    void pluginContract();
    void skinCheckFindsNothing_data();
    void skinCheckFindsNothing();
    void sheetsParseSilently_data() { skinRows(); }
    void sheetsParseSilently();
    void imagesAreTheNeutralSet_data() { skinRows(); }
    void imagesAreTheNeutralSet();

private:
    static void skinRows();
};

// Rows carry the index into SkinNames::all, not the skin, so the column stays a plain int. A skin
// added to that table gets its rows here without further changes.
void tst_EverySkin::skinRows()
{
    QTest::addColumn<int>("skin");
    for (int i = 0; i < SkinNames::count; ++i)
        QTest::newRow(SkinNames::all[i]->name) << i;
}

void tst_EverySkin::pluginContract()
{
    QFETCH(int, skin);
    const SkinNames::Skin &names = *SkinNames::all[skin];
    const QString file = libraryFile(names);
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));

    QPluginLoader loader(file);
    // Without this Qt asks the dynamic loader never to unload the library.
    loader.setLoadHints(QLibrary::LoadHints());
    // Qt reads the metadata without running the library's code, so name and key are checked before
    // anything of the skin is started.
    const QJsonObject metaData = loader.metaData();
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QString::fromLatin1(names.key));
    QCOMPARE(metaData.value(QLatin1String("className")).toString(), QString::fromLatin1(names.className));

    // The same path for every skin, so a sheet found here before instance() must come from an
    // earlier row. Without this check the existence test further down could succeed on that skin's
    // files.
    const QString sheet = QStringLiteral(":/") + SkinSourceTree::styleSheetPath() + QStringLiteral("/Button.qss");
    QVERIFY2(!QFile::exists(sheet), "another skin's collections are still registered");
    QObject *object = loader.instance();
    QVERIFY2(object, qPrintable(loader.errorString()));
    // The metadata holds the bare class name, the meta-object the qualified one: key "A" and class
    // "B" have to give "A::B". The plugin class therefore lives in a namespace named like its key.
    QCOMPARE(QByteArray(object->metaObject()->className()), QByteArray(names.key) + "::" + names.className);
    clientframework::ISkinPlugin *plugin = qobject_cast<clientframework::ISkinPlugin *>(object);
    QVERIFY(plugin);
    // Spells the interface id out. The qobject_cast above takes it from ISkinPlugin.h and would
    // follow a change there without notice.
    QVERIFY(object->qt_metacast("com.ISkinPlugin/1.1"));
    QCOMPARE(plugin->keys(), QStringList(QString::fromLatin1(names.key)));
    QVERIFY(plugin->loadSkin(nullptr));
    // The host reads the same fixed paths of every skin.
    QVERIFY(QFile::exists(sheet));
    QVERIFY(QFile::exists(QStringLiteral(":/OxelGUIToolkit")));

    // Unloading deletes the plugin object, so object and plugin must not be used after this line.
    // The next row depends on it too, since it expects the sheet path to be free.
    QVERIFY(loader.unload());
    QVERIFY2(!QFile::exists(sheet), "the collections outlive the library");
}

// Two rows per skin, one for the built library and one for its source folder, both with the same
// allow list.
void tst_EverySkin::skinCheckFindsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString allow = QStringLiteral(SKINCHECK_ALLOW_LIST);
    for (int i = 0; i < SkinNames::count; ++i) {
        const SkinNames::Skin &skin = *SkinNames::all[i];
        QTest::addRow("%s library", skin.name)
            << (QStringList() << libraryFile(skin) << QStringLiteral("--allow") << allow);
        QTest::addRow("%s sources", skin.name)
            << (QStringList() << QStringLiteral("--source") << QString::fromUtf8(skin.sourceDir)
                              << QStringLiteral("--allow") << allow);
    }
}

void tst_EverySkin::skinCheckFindsNothing()
{
    QFETCH(QStringList, arguments);
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral(SKIN_CHECK_EXECUTABLE), arguments);
    // Also false when the program could not be started, not only when two minutes have passed.
    QVERIFY(check.waitForFinished(120000));
    const QByteArray output = check.readAll();
    // The exit code means something only after a normal exit, so a crash of the tool is asked for
    // first. The merged channels put its whole report into the failure message.
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, output.constData());
}

void tst_EverySkin::sheetsParseSilently()
{
    QFETCH(int, skin);
    const QString top = QString::fromUtf8(SkinNames::all[skin]->sourceDir);
    const QString folder = SkinSourceTree::styleSheetDirectory(top);
    // entryList() sorts by name unless told otherwise, so the two lists can be compared directly.
    const QStringList sheets = QDir(folder).entryList(QStringList() << QStringLiteral("*.qss"), QDir::Files);
    // Every skin gives the host the same 21 file names.
    QStringList neutralSheets = QDir(SkinSourceTree::styleSheetDirectory(
                                         QString::fromUtf8(SkinNames::neutral.sourceDir)))
                                    .entryList(QStringList() << QStringLiteral("*.qss"), QDir::Files);
    QCOMPARE(sheets, neutralSheets);
    // Two missing folders would give equal, empty lists and a loop that checks nothing.
    QVERIFY(!sheets.isEmpty());
    for (const QString &name : sheets) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        {
            // The widget is never shown, so ensurePolished() makes the style apply the sheet now.
            // The block ends the widget's life while messages are still being collected.
            QWidget widget;
            widget.setStyleSheet(QString::fromUtf8(file.readAll()));
            widget.ensurePolished();
        }
        // Put back before the check, which returns on failure and would otherwise leave the
        // collector installed for the rest of the run.
        qInstallMessageHandler(previous);
        QVERIFY2(messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + messages.join(QLatin1Char('\n'))));
    }
}

void tst_EverySkin::imagesAreTheNeutralSet()
{
    QFETCH(int, skin);
    const QString images = QString::fromUtf8(SkinNames::all[skin]->sourceDir) + QStringLiteral("/images");
    const QString neutralImages = QString::fromUtf8(SkinNames::neutral.sourceDir) + QStringLiteral("/images");
    const QStringList files = filesBelow(images);
    QCOMPARE(files, filesBelow(neutralImages));
    for (const QString &path : files) {
        QImageReader reader(images + QLatin1Char('/') + path);
        QImageReader neutral(neutralImages + QLatin1Char('/') + path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        // An unreadable neutral image has the size 0 x 0 and fails here, as the skin's own image
        // is known to be readable by now.
        QCOMPARE(image.size(), neutral.read().size());
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_EverySkin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_everyskin.moc"
