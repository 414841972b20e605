// The style sheets as the host reads them: from the collection of the loaded
// library, byte for byte the files of the source tree.

#include "skinsheets.h"

#include <QtCore/QDir>
#include <QtCore/QLibrary>
#include <QtCore/QResource>
#include <QtTest/QtTest>

// Compares the style sheets served by the loaded plugin library with the files of the source tree.
// The set-up slot must run first: the resource paths read by the other slots exist only once the
// library is loaded. The slots then compare the list of names, the bytes of each sheet, and the
// reading of the empty sheet.
class tst_SheetResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void collectionListsTheSheets();
    void sheetsReadBackExactly_data();
    void sheetsReadBackExactly();
    void emptySheetReadsAsNoText();

private:
    QLibrary *m_library = nullptr;
};

void tst_SheetResources::initTestCase()
{
    // The directory must be absent before loading; otherwise the sheets could come from somewhere
    // other than the library.
    QVERIFY(!QFileInfo(SkinSheets::resourceDir()).exists());
    m_library = new QLibrary(QString::fromLocal8Bit(SKIN_PLUGIN_FILE), this);
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
}

void tst_SheetResources::cleanupTestCase()
{
    // The pointer is still null if the check before its creation failed, and QLibrary's destructor
    // does not unload.
    if (m_library && m_library->isLoaded())
        m_library->unload();
}

void tst_SheetResources::collectionListsTheSheets()
{
    // Hidden entries and directories are listed too, so that a stray one makes the comparison
    // fail.
    QStringList listed =
        QDir(SkinSheets::resourceDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    listed.sort();
    QStringList expected = SkinSheets::names();
    expected.sort();
    QCOMPARE(listed, expected);
}

void tst_SheetResources::sheetsReadBackExactly_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : SkinSheets::names())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_SheetResources::sheetsReadBackExactly()
{
    QFETCH(QString, name);
    const QByteArray source = SkinSheets::contents(SkinSheets::sourcePath(name));
    const QByteArray served = SkinSheets::contents(SkinSheets::resourcePath(name));
    // A null array counts as a failed read, while an empty one passes, as the empty sheet needs.
    QVERIFY2(!source.isNull(), qPrintable(SkinSheets::sourcePath(name)));
    QVERIFY2(!served.isNull(), qPrintable(SkinSheets::resourcePath(name)));
    if (served != source) {
        int at = 0;
        // For "abc" against "abX" this stops at 2; if one text is the start of the other, it stops
        // at the shorter length.
        while (at < served.size() && at < source.size() && served.at(at) == source.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("%1: %2 bytes served, %3 in the source tree, first difference at byte %4")
                             .arg(name)
                             .arg(served.size())
                             .arg(source.size())
                             .arg(at)));
    }
}

void tst_SheetResources::emptySheetReadsAsNoText()
{
    const QString path = SkinSheets::resourcePath(QLatin1String(SkinSheets::emptySheet));
    // Validity is checked apart from the size, since a path that does not exist would have size 0
    // as well.
    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.size(), qint64(0));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(file.size(), qint64(0));
    QVERIFY(QString::fromUtf8(file.readAll()).isEmpty());
    QVERIFY(file.atEnd());
}

QTEST_APPLESS_MAIN(tst_SheetResources)
#include "tst_sheetresources.moc"
