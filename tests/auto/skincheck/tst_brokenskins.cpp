// Small skins, each broken in one way, go through the checker as source
// trees; every break must come out as a finding at its place. The unbroken
// skin must pass, or the table would prove nothing.

#include "fixturetree.h"

#include <skinchecker.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using SkinCheck::CheckReport;
using SkinCheck::Finding;
using SkinCheck::Severity;

Q_DECLARE_METATYPE(SkinCheck::Severity)

namespace {

const char sheetName[] = "Fixture.qss";

// Line numbers matter: the table below refers to them.
const char baseSheet[] =
    "OxelGUIToolkit--CPushButton {\n"                                  // 1
    "  color: #333333;\n"                                              // 2
    "  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);\n" // 3
    "}\n"                                                              // 4
    "OxelGUIToolkit--CTabView {\n"                                     // 5
    "  qproperty-m_colorTabText: #ffffff;\n"                           // 6
    "}\n"                                                              // 7
    "OxelGUIToolkit--TipDialog QPushButton#okBtn:hover {\n"            // 8
    "  background-color: #F75056;\n"                                   // 9
    "}";                                                               // 10

QString dotImage()
{
    return FixtureTree::imagePath(QStringLiteral("dot.png"));
}

QString describe(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines.append(finding.toString());
    return lines.join(QLatin1Char('\n'));
}

class Fixture
{
public:
    explicit Fixture(const QByteArray &sheet, const QByteArray &image = QByteArray())
    {
        QMap<QString, QByteArray> files;
        files.insert(FixtureTree::sheetPath(QLatin1String(sheetName)), sheet);
        files.insert(dotImage(), image.isNull() ? FixtureTree::png(Qt::red) : image);
        files.insert(FixtureTree::imagePath(QStringLiteral("drawnByHost.png")), FixtureTree::png(Qt::blue));
        m_written = m_dir.isValid() && FixtureTree::write(m_dir.path(), files);
    }

    bool isValid() const { return m_written; }
    QString path() const { return m_dir.path(); }

    CheckReport check(const QString &allowList = QString()) const
    {
        SkinCheck::CheckOptions options;
        options.sourceDir = m_dir.path();
        options.allowList = allowList;
        return SkinCheck::runChecks(options);
    }

private:
    QTemporaryDir m_dir;
    bool m_written = false;
};

} // namespace

class tst_BrokenSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unbrokenSkinPasses();
    void breakIsReported_data();
    void breakIsReported();
    void outsideReferencesNeedTheAllowList();
    void unusableInputIsAnError();
};

void tst_BrokenSkins::unbrokenSkinPasses()
{
    Fixture fixture(baseSheet);
    QVERIFY(fixture.isValid());
    const CheckReport report = fixture.check();
    QVERIFY2(report.findings.isEmpty(), qPrintable(describe(report.findings)));
    QCOMPARE(report.ruleCount, 3);
    QCOMPARE(report.namedImages, QStringList(FixtureTree::imageName(QStringLiteral("dot.png"))));
    QCOMPARE(report.hostImages, QStringList(FixtureTree::imageName(QStringLiteral("drawnByHost.png"))));
}

void tst_BrokenSkins::breakIsReported_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("image");      // replaces dot.png unless null
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<QString>("fragment");

    const QString sheet = QLatin1String(sheetName);
    const QByteArray none;
    const QByteArray validPng = FixtureTree::png(Qt::red);

    QTest::newRow("misspelt class")
        << QByteArray("OxelGUIToolkit--CPushButton {") << QByteArray("OxelGUIToolkit--CPushButon {") << none
        << "selector" << sheet << 1 << Severity::Error
        << "no class OxelGUIToolkit--CPushButon in the toolkit or in Qt (did you mean 'OxelGUIToolkit--CPushButton'?)";
    QTest::newRow("namespace written with colons")
        << QByteArray("OxelGUIToolkit--CPushButton {") << QByteArray("OxelGUIToolkit::CPushButton {") << none
        << "selector" << sheet << 1 << Severity::Error << "write OxelGUIToolkit--CPushButton";
    QTest::newRow("missing image")
        << QByteArray("dot.png);") << QByteArray("missing.png);") << none
        << "reference" << sheet << 3 << Severity::Error << "names no file of the skin";
    // The tree holds that file, but no resource path can climb out of its
    // root: the library would never resolve it.
    QTest::newRow("image path leaving its root")
        << QByteArray("url(:/OxelGUIToolkit/") << QByteArray("url(:/OxelGUIToolkit/../../images/OxelGUIToolkit/") << none
        << "reference" << sheet << 3 << Severity::Error << "names no file of the skin";
    QTest::newRow("image root in the other case")
        << QByteArray("url(:/OxelGUIToolkit/") << QByteArray("url(:/OxelGUIToolKit/") << none
        << "reference" << sheet << 3 << Severity::Error
        << "case-sensitive: there is :/OxelGUIToolkit/Fixture/Images/Fixture/dot.png";
    QTest::newRow("qproperty of the wrong type")
        << QByteArray("m_colorTabText: #ffffff;")
        << QByteArray("m_colorTabText: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);") << none
        << "qproperty" << sheet << 6 << Severity::Error << "m_colorTabText: a QColor property cannot take an image";
    QTest::newRow("qproperty the class lacks")
        << QByteArray("m_colorTabText") << QByteArray("m_colourTabText") << none
        << "qproperty" << sheet << 6 << Severity::Error
        << "declares no property m_colourTabText (did you mean 'm_colorTabText'?)";
    QTest::newRow("qproperty in a rule with a state")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView:disabled {") << none
        << "qproperty" << sheet << 6 << Severity::Warning << "qproperty-m_colorTabText has no effect";
    QTest::newRow("qproperty in a rule with a sub-control")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView::tab {") << none
        << "qproperty" << sheet << 6 << Severity::Warning << "qproperty-m_colorTabText has no effect";
    QTest::newRow("parse error")
        << QByteArray("color: #333333;") << QByteArray("color: rgba(51, 51, 51;") << none
        << "engine" << sheet << 1 << Severity::Error << "cannot parse this rule";
    QTest::newRow("trailing blank")
        << QByteArray("color: #333333;") << QByteArray("color: #333333; ") << none
        << "form" << sheet << 2 << Severity::Error << "trailing blank";
    QTest::newRow("sheet swallows what follows")
        << QByteArray("#F75056;\n}") << QByteArray("#F75056;\n}\nQLabel") << none
        << "engine" << sheet << 0 << Severity::Error << "silently loses what follows";
    QTest::newRow("unknown pseudo-state")
        << QByteArray("#okBtn:hover") << QByteArray("#okBtn:hovr") << none
        << "selector" << sheet << 8 << Severity::Error << "no pseudo-state :hovr";
    QTest::newRow("unknown pseudo-state after a sub-control")
        << QByteArray("#okBtn:hover") << QByteArray("#okBtn::indicator:hovr") << none
        << "selector" << sheet << 8 << Severity::Error << "no pseudo-state :hovr";
    QTest::newRow("unknown sub-control")
        << QByteArray("#okBtn:hover") << QByteArray("#okBtn::indicatr") << none
        << "selector" << sheet << 8 << Severity::Error << "no sub-control ::indicatr (did you mean 'indicator'?)";
    QTest::newRow("object name no stand-in creates")
        << QByteArray("#okBtn") << QByteArray("#okBnt") << none
        << "selector" << sheet << 8 << Severity::Error << "no stand-in creates an object named okBnt (did you mean 'okBtn'?)";
    QTest::newRow("object name outside its context")
        << QByteArray("OxelGUIToolkit--TipDialog QPushButton") << QByteArray("OxelGUIToolkit--CSideMenu QPushButton") << none
        << "selector" << sheet << 8 << Severity::Error << "no stand-in creates QPushButton#okBtn inside OxelGUIToolkit--CSideMenu";
    QTest::newRow("object name of another class")
        << QByteArray("QPushButton#okBtn") << QByteArray("QLabel#okBtn") << none
        << "selector" << sheet << 8 << Severity::Error << ", not QLabel";
    QTest::newRow("condition on a property no class sets")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView[Status=\"1\"] {") << none
        << "selector" << sheet << 5 << Severity::Error << "no class sets the property Status";
    QTest::newRow("unknown property")
        << QByteArray("  color: #333333;") << QByteArray("  colour: #333333;") << none
        << "property" << sheet << 2 << Severity::Error << "knows no property colour and ignores the declaration (did you mean 'color'?)";
    QTest::newRow("undecodable image")
        << QByteArray() << QByteArray() << validPng.left(validPng.size() - 20)
        << "image" << FixtureTree::imageName(QStringLiteral("dot.png")) << 0 << Severity::Error << "cannot be decoded";
    QTest::newRow("image in another format than its name says")
        << QByteArray() << QByteArray()
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8px\" height=\"8px\" viewBox=\"0 0 8 8\"/>")
        << "image" << FixtureTree::imageName(QStringLiteral("dot.png")) << 0 << Severity::Error << "is a svg file named .png";
}

void tst_BrokenSkins::breakIsReported()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, image);
    QFETCH(QString, check);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(Severity, severity);
    QFETCH(QString, fragment);

    QByteArray sheet(baseSheet);
    if (!from.isEmpty()) {
        QVERIFY2(sheet.contains(from), "the case no longer fits the fixture");
        sheet.replace(from, to);
    }
    Fixture fixture(sheet, image);
    QVERIFY(fixture.isValid());
    const CheckReport report = fixture.check();

    bool found = false;
    for (const Finding &finding : report.findings) {
        found = found || (finding.check == check && finding.file == file && finding.line == line
                          && finding.severity == severity && finding.message.contains(fragment));
    }
    QVERIFY2(found, qPrintable(QStringLiteral("expected %1:%2 [%3] \"%4\"; found:\n%5")
                                   .arg(file).arg(line).arg(check, fragment, describe(report.findings))));
    if (severity == Severity::Error)
        QVERIFY(report.errorCount() > 0);
    else
        QCOMPARE(report.errorCount(), 0);
}

void tst_BrokenSkins::outsideReferencesNeedTheAllowList()
{
    QByteArray sheet(baseSheet);
    sheet += "\nQLabel {\n"
             "  image: url(:/Host/Supplied.svg);\n"          // 12
             "  border-image: url(res/Host/relative.png);\n" // 13
             "}";
    Fixture fixture(sheet);
    QVERIFY(fixture.isValid());

    // Without an allow-list both are errors.
    const CheckReport strict = fixture.check();
    QCOMPARE(strict.errorCount(), 2);
    QVERIFY(strict.externalReferences.isEmpty());

    QTemporaryDir elsewhere;
    const QString allow = QDir(elsewhere.path()).filePath(QStringLiteral("skin.allow"));
    QMap<QString, QByteArray> files;
    files.insert(QStringLiteral("skin.allow"),
                 "# supplied by the host\n:/Host/Supplied.svg\n\nres/Host/relative.png\n:/Host/Forgotten.svg\n");
    QVERIFY(FixtureTree::write(elsewhere.path(), files));

    const CheckReport allowed = fixture.check(allow);
    QCOMPARE(allowed.errorCount(), 0);
    QCOMPARE(allowed.externalReferences.size(), 2);
    QCOMPARE(allowed.externalReferences.at(0).reference, QStringLiteral(":/Host/Supplied.svg"));
    QCOMPARE(allowed.externalReferences.at(0).line, 12);
    QCOMPARE(allowed.externalReferences.at(1).reference, QStringLiteral("res/Host/relative.png"));
    QCOMPARE(allowed.externalReferences.at(1).line, 13);
    // The entry no sheet uses is a leftover worth a warning.
    QCOMPARE(allowed.warningCount(), 1);
    QVERIFY(allowed.findings.first().message.contains(QLatin1String(":/Host/Forgotten.svg")));

    // The file beside the collections is found without being named.
    QMap<QString, QByteArray> beside;
    beside.insert(QLatin1String(SkinCheck::allowListName), files.value(QStringLiteral("skin.allow")));
    QVERIFY(FixtureTree::write(fixture.path(), beside));
    const CheckReport found = fixture.check();
    QCOMPARE(found.errorCount(), 0);
    QCOMPARE(found.externalReferences.size(), 2);
}

void tst_BrokenSkins::unusableInputIsAnError()
{
    QTemporaryDir empty;
    SkinCheck::CheckOptions options;
    options.sourceDir = empty.path();
    CheckReport report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("is not a source tree")));

    QVERIFY(QDir(empty.path()).mkpath(QStringLiteral("images")));
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.startsWith(QLatin1String("no style sheets")));

    options.sourceDir = QDir(empty.path()).filePath(QStringLiteral("missing"));
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("is not a directory")));

    options.plugin = QStringLiteral("skin.so");
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("not both")));
}

QTEST_MAIN(tst_BrokenSkins)
#include "tst_brokenskins.moc"
