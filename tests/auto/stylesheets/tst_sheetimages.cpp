// The images the style sheets name by url(...): every one lies in the image
// collection of the loaded library and reads as an image, except four that
// name files the host may supply.

#include <sheettext.h>
#include <sheeturls.h>
#include "skinsheets.h"

#include <QtCore/QLibrary>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>

namespace {

// Gathers the url(...) references once and then examines them from several sides. initTestCase
// loads the library, reads the sheets from its resources and fills m_references; the other tests
// only read that list, and QtTest skips them if initTestCase fails. They check how the paths are
// written, whether they resolve and whether the images decode. References listed in
// outsideReferences are exempt from the collection, resolving and decoding checks, and have a test
// of their own that expects them to stay unresolved.
struct Reference
{
    QString file;
    int line;
    QString property;
    QString url;

    // Gives, for example, "Tab.qss:12". outsideReferencesStayOutside relies on the sheet name
    // standing first, followed by a colon.
    QString place() const { return QStringLiteral("%1:%2").arg(file).arg(line); }
};

// The closing slash matters to the prefix test: without it a sibling directory whose name merely
// begins the same way would pass.
const char imageCollection[] = ":/OxelGUIToolkit/";

// Referenced as written, held by neither collection.
const char *const outsideReferences[][2] = {
    {":/Dromlet/Toolbar/Images/Public/Control/Toolbar/More_nor.svg", "Bar.qss"},
    {":/OxelGUIToolkit/Icon/Images/Icon/Expand_oppo.svg", "Menu.qss"},
    {":/OxelGUIToolkit/Tab/Images/Tab/TabUnselected.png", "Tab.qss"},
    {"res/Skin/OxelGuiPluginRedStyle/Timeslider/zoom_hover.png", "TimeSlider.qss"},
};

// The comparison is exact and case-sensitive, so a reference spelt even slightly differently loses
// the exemption and must resolve like the rest.
bool isOutsideReference(const QString &url)
{
    for (const auto &outside : outsideReferences) {
        if (url == QLatin1String(outside[0]))
            return true;
    }
    return false;
}

// Distinct urls with the places that name them, one line each.
QString listByUrl(const QList<Reference> &references, const QMap<QString, QString> &notes = QMap<QString, QString>())
{
    // QMap keeps its keys sorted, so the report comes in url order whatever order the references
    // were collected in.
    QMap<QString, QStringList> places;
    for (const Reference &reference : references)
        places[reference.url].append(reference.place());
    QStringList lines;
    for (auto it = places.constBegin(); it != places.constEnd(); ++it) {
        // A url named in two sheets becomes one line such as "  :/a.png  (Bar.qss:3, Tab.qss:9)",
        // followed by its note if it has one.
        QString line = QStringLiteral("  %1  (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
        if (notes.contains(it.key()))
            line += QStringLiteral(": ") + notes.value(it.key());
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class tst_SheetImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void referencesAreWrittenAsPlainPaths();
    void everyReferenceResolves();
    void outsideReferencesStayOutside_data();
    void outsideReferencesStayOutside();
    void referencedImagesRead();

private:
    QList<Reference> m_references;
};

void tst_SheetImages::initTestCase()
{
    // Loading comes first because the sheets and images are then looked up by resource path. The
    // QLibrary object is a child of the test; destroying it does not unload the library, only
    // unload() would.
    QLibrary *library = new QLibrary(QString::fromLocal8Bit(SKIN_PLUGIN_FILE), this);
    QVERIFY2(library->load(), qPrintable(library->errorString()));

    for (const QString &name : SkinSheets::names()) {
        const QByteArray text = SkinSheets::contents(SkinSheets::resourcePath(name));
        // The check is for null, not for empty, because one of the sheets legitimately has no
        // bytes.
        QVERIFY2(!text.isNull(), qPrintable(SkinSheets::resourcePath(name)));
        const SheetKit::Sheet sheet = SheetKit::read(text, name);
        for (const SheetKit::Rule &rule : sheet.rules) {
            for (const SheetKit::Declaration &declaration : rule.declarations) {
                // One value may name several images, and each becomes a reference with the line of
                // its declaration.
                for (const QString &url : SheetKit::urlsIn(declaration.value)) {
                    const Reference reference = {name, declaration.line, declaration.property, url};
                    m_references.append(reference);
                }
            }
        }
    }
    // An empty list would leave the later loops with nothing to check.
    QVERIFY(!m_references.isEmpty());
}

void tst_SheetImages::referencesAreWrittenAsPlainPaths()
{
    QMap<QString, int> byProperty;
    QSet<QString> collectionImages;
    QStringList faults;
    for (const Reference &reference : m_references) {
        // Properties such as qproperty-m_pmSel differ in their tails, so they are counted together
        // under the common prefix.
        const QString kind = reference.property.startsWith(QLatin1String("qproperty-")) ? QStringLiteral("qproperty-")
                                                                                        : reference.property;
        ++byProperty[kind];
        if (reference.url.startsWith(QLatin1Char('"')) || reference.url.startsWith(QLatin1Char('\''))
            || reference.url != reference.url.trimmed())
            faults.append(QStringLiteral("%1: quoted or padded url(%2)").arg(reference.place(), reference.url));
        // Outside references are counted by property above but stay out of the image set. One of
        // them is a relative path, which would fail the prefix test.
        if (!isOutsideReference(reference.url)) {
            if (!reference.url.startsWith(QLatin1String(imageCollection)))
                faults.append(QStringLiteral("%1: %2 is not a path in the image collection")
                                  .arg(reference.place(), reference.url));
            collectionImages.insert(reference.url);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));

    QStringList counts;
    for (auto it = byProperty.constBegin(); it != byProperty.constEnd(); ++it)
        counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    // The keys come out of the QMap in alphabetical order, which fixes the order in this string.
    // The numbers count references, 147 together, so an image named twice counts twice; adding or
    // removing a url in a sheet means changing them.
    QCOMPARE(counts.join(QStringLiteral(", ")),
             QStringLiteral("background 1, background-image 13, border-image 33, image 75, qproperty- 25"));
    // This set counts distinct paths, so repeated references do not raise it.
    QCOMPARE(collectionImages.size(), 113);
}

void tst_SheetImages::everyReferenceResolves()
{
    QList<Reference> unresolved;
    int checked = 0;
    for (const Reference &reference : m_references) {
        if (isOutsideReference(reference.url))
            continue;
        ++checked;
        // QFileInfo understands ":/" resource paths. isFile() also rejects a path that leads to a
        // directory of the collection.
        if (!QFileInfo(reference.url).isFile())
            unresolved.append(reference);
    }
    QVERIFY(checked > 0);
    if (!unresolved.isEmpty()) {
        // Three references to one missing image are reported as 3 references but 1 image.
        QSet<QString> distinct;
        for (const Reference &reference : unresolved)
            distinct.insert(reference.url);
        QFAIL(qPrintable(QStringLiteral("%1 of %2 references (%3 images) do not resolve:\n%4")
                             .arg(unresolved.size())
                             .arg(checked)
                             .arg(distinct.size())
                             .arg(listByUrl(unresolved))));
    }
}

void tst_SheetImages::outsideReferencesStayOutside_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    for (const auto &outside : outsideReferences)
        QTest::newRow(outside[0]) << QString::fromLatin1(outside[0]) << QString::fromLatin1(outside[1]);
}

void tst_SheetImages::outsideReferencesStayOutside()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    QStringList places;
    for (const Reference &reference : m_references) {
        if (reference.url == url)
            places.append(reference.place());
    }
    // An entry that no sheet names any more fails here, which keeps the list of exemptions from
    // outliving its use.
    QVERIFY2(!places.isEmpty(), qPrintable(QStringLiteral("no sheet names %1").arg(url)));
    // The url may occur several times, but only in the sheet given in its row; the same url in a
    // second sheet fails.
    for (const QString &place : places)
        QVERIFY2(place.startsWith(file + QLatin1Char(':')), qPrintable(place));
    // Should the file turn up in a collection, its exemption has to go. The relative path is
    // looked up from the current directory, so the result for that row depends on where the test
    // is run.
    QVERIFY2(!QFileInfo(url).exists(), qPrintable(QStringLiteral("%1 resolves").arg(url)));
}

void tst_SheetImages::referencedImagesRead()
{
    QList<Reference> unreadable;
    QMap<QString, QString> errors;
    QSet<QString> tried;
    for (const Reference &reference : m_references) {
        // Paths that do not resolve are passed over, as everyReferenceResolves already reports
        // them.
        if (isOutsideReference(reference.url) || !QFileInfo(reference.url).isFile())
            continue;
        // Each image is decoded once, however often it is named. The check on errors below still
        // runs for each reference, so a damaged image named in three places is read once and
        // listed with all three.
        if (!tried.contains(reference.url)) {
            tried.insert(reference.url);
            QImageReader reader(reference.url);
            const QImage image = reader.read();
            if (image.isNull())
                errors.insert(reference.url, reader.errorString());
        }
        if (errors.contains(reference.url))
            unreadable.append(reference);
    }
    // No image resolving means the image collection is not registered: a
    // broken collection, not one with nothing to read.
    QVERIFY2(!tried.isEmpty(), "no referenced image resolves, so none could be read");
    QVERIFY2(errors.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 images do not read:\n%3")
                            .arg(errors.size())
                            .arg(tried.size())
                            .arg(listByUrl(unreadable, errors))));
}

// This test runs with an application object, whose directory Qt adds to the paths it searches for
// plugins, image formats among them.
QTEST_MAIN(tst_SheetImages)
#include "tst_sheetimages.moc"
