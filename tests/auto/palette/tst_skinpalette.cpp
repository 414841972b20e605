// Palette files, good and bad, and the resolution of declared roles.
#include "skinpalette.h"

#include <QtTest>

using namespace skinpalette;

// Checks the palette parser, the role resolver and the colour reader against small JSON texts,
// nearly all held in memory. The path under test runs from palette text through parse or load to a
// SkinPalette, then through resolve, which gives a role its explicit colour or works one out from
// its derivation. Failures are checked as closely as successes: the file, the line and part of the
// message must match. Each test builds its own palette, so the tests share no state and can run in
// any order.
class tst_SkinPalette : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // the two names must change together.
    void badFiles_data();
    void badFiles();
    void goodFile();
    void derivations_data();
    void derivations();
    void unresolvableRoles_data();
    void unresolvableRoles();
    void undeclaredRoleIsReportedAtItsLine();
    void colourForms_data();
    void colourForms();
};

void tst_SkinPalette::badFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("syntax") << QByteArray(
        "{\n  \"base\": {\n    \"accent\": \"#F5252C\"\n    \"text\": \"#333333\"\n  }\n}\n")
                            << 4 << "unterminated object";
    QTest::newRow("unknown base") << QByteArray(
        "{\n  \"base\": {\n    \"accent\": \"#F5252C\",\n    \"accnet\": \"#000000\"\n  }\n}\n")
                                  << 4 << "unknown base colour \"accnet\"";
    QTest::newRow("not a colour") << QByteArray("{\n  \"roles\": {\n    \"glyph\": \"grey\"\n  }\n}\n") << 3
                                  << "\"glyph\" is not a colour";
    QTest::newRow("short hex") << QByteArray("{\n  \"base\": {\n\n    \"text\": \"#333\"\n  }\n}\n") << 4
                               << "\"text\" is not a colour";
    QTest::newRow("number value") << QByteArray("{\n  \"roles\": { \"glyph\": 6710887 }\n}\n") << 2
                                  << "\"glyph\" is not a colour";
    QTest::newRow("alpha out of range") << QByteArray("{\"roles\": {\"glyph\": \"rgba(0, 0, 0, 2)\"}}") << 1
                                        << "\"glyph\" is not a colour";
    QTest::newRow("unknown section") << QByteArray("{\n  \"base\": {},\n  \"colours\": {}\n}\n") << 3
                                     << "unknown section \"colours\"";
    QTest::newRow("section not an object")
        << QByteArray("{\n  \"roles\": [\"#FFFFFF\"]\n}\n") << 2 << "\"roles\" is not an object";
    QTest::newRow("duplicate role") << QByteArray(
        "{\n  \"roles\": {\n    \"glyph\": \"#666667\",\n    \"glyph\": \"#000000\"\n  }\n}\n")
                                    << 4 << "\"glyph\" is given twice";
    QTest::newRow("top level array") << QByteArray("[]") << 1 << "not a JSON object";
}

void tst_SkinPalette::badFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(int, line);
    QFETCH(QString, message);

    SkinPalette palette;
    PaletteError error;
    QVERIFY(!SkinPalette::parse(json, "p.json", &palette, &error));
    // The name is just the label handed to parse; no such file is opened here.
    QCOMPARE(error.file, QString("p.json"));
    QCOMPARE(error.line, line);
    QVERIFY2(error.message.contains(message), qPrintable(error.toString()));
    QVERIFY(error.toString().startsWith(QString("p.json:%1: ").arg(line)));
    // A failed parse must leave no partial result. In the "unknown base" row a valid "accent"
    // comes before the bad line, and even that must not show up.
    QVERIFY(palette.baseNames().isEmpty() && palette.roleNames().isEmpty());
}

void tst_SkinPalette::goodFile()
{
    // Removes the directory when the test ends. It is declared before the QFile, so the file
    // object is destroyed first.
    QTemporaryDir dir;
    const QString path = dir.filePath("palette.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\n  \"base\": { \"accent\": \"#0A7CFF\", \"surface\": \"#FFFFFF\" },\n"
               "  \"roles\": {\n    \"glyph\": \"#cccccc\",\n    \"overlay\": \"rgba(0, 0, 0, 0.08)\"\n  }\n}\n");
    // QFile buffers its writes; closing flushes them, so that load finds the whole text on disk.
    file.close();

    SkinPalette palette;
    PaletteError error;
    QVERIFY2(SkinPalette::load(path, &palette, &error), qPrintable(error.toString()));
    QCOMPARE(palette.baseNames(), QStringList({"accent", "surface"}));
    QCOMPARE(palette.roleNames(), QStringList({"glyph", "overlay"}));
    QCOMPARE(palette.lineOf("overlay"), 5);

    // An explicit role keeps its exact text; a missing one is derived.
    const RoleTable table = {{"glyph", "textSecondary", "line glyphs", "a.cpp"},
                             {"overlay", "alpha(overlay, 0.1)", "hover", "a.cpp"},
                             {"checkMark", "accent", "check marks", "b.cpp"}};
    ResolvedRoles roles;
    QList<PaletteError> errors;
    // Succeeds although the palette gives no "textSecondary": "glyph" has an explicit colour, so
    // its derivation does not matter.
    QVERIFY(ResolvedRoles::resolve(palette, table, &roles, &errors));
    QCOMPARE(roles.text("glyph"), QString("#cccccc"));
    QCOMPARE(roles.text("overlay"), QString("rgba(0, 0, 0, 0.08)"));
    // The alpha is rounded to a byte: 0.08 * 255 = 20.4, which gives 20.
    QCOMPARE(roles.colour("overlay"), QColor(0, 0, 0, 20));
    QCOMPARE(roles.text("checkMark"), QString("#0A7CFF"));

    QVERIFY(!SkinPalette::load(dir.filePath("missing.json"), &palette, &error));
    QVERIFY(error.toString().contains("missing.json"));
}

void tst_SkinPalette::derivations_data()
{
    QTest::addColumn<QString>("derivation");
    QTest::addColumn<QString>("text");

    QTest::newRow("base") << "accent"
                          << "#F5252C";
    // Derived colours come out in upper case, unlike an explicit role, which keeps the case it was
    // written in.
    QTest::newRow("literal") << "#F0f0F0"
                             << "#F0F0F0";
    QTest::newRow("keyword") << "transparent"
                             << "rgba(0, 0, 0, 0)";
    QTest::newRow("mix ends") << "mix(surface, text, 0)"
                              << "#FFFFFF";
    // The fraction is the weight of the second colour. Halfway between 255 and 51 is 153, or 0x99.
    QTest::newRow("mix middle") << "mix(surface, text, 0.5)"
                                << "#999999";
    // The alpha goes through a byte and back: 0.1 * 255 = 25.5 rounds to 26, and 26 / 255 prints
    // as 0.102.
    QTest::newRow("alpha") << "alpha(shadow, 0.1)"
                           << "rgba(0, 0, 0, 0.102)";
    // The inner mix is rounded first: 245, 37 and 44 halve to 123, 19 and 22. Alpha 0.5 becomes
    // 128, printed as 0.502.
    QTest::newRow("nested") << "alpha(mix(accent, black, 0.5), 0.5)"
                            << "rgba(123, 19, 22, 0.502)";
    // The factor is a percentage, as in QColor: 200 halves the value, and 127.5 is cut to 127, or
    // 0x7F.
    QTest::newRow("darker") << "darker(surface, 200)"
                            << "#7F7F7F";
    QTest::newRow("lighter") << "lighter(text, 150)"
                             << "#4C4C4C";
}

void tst_SkinPalette::derivations()
{
    QFETCH(QString, derivation);
    QFETCH(QString, text);

    SkinPalette palette;
    PaletteError error;
    QVERIFY(SkinPalette::parse(
        "{\"base\": {\"accent\": \"#F5252C\", \"surface\": \"#FFFFFF\", \"text\": \"#333333\", \"shadow\": \"black\"}}",
        "p.json", &palette, &error));
    QString resolved;
    // The palette has no roles section, so the result can only come from the derivation.
    QVERIFY2(palette.resolve({"role", derivation, "", "x.cpp"}, &resolved, &error), qPrintable(error.toString()));
    QCOMPARE(resolved, text);
}

void tst_SkinPalette::unresolvableRoles_data()
{
    QTest::addColumn<QString>("derivation");
    QTest::addColumn<QString>("message");

    QTest::newRow("no derivation") << ""
                                   << "no colour and it has no derivation";
    // "link" is a known base name that this palette leaves out; "acent" in the next row is no base
    // name at all. The two get different messages.
    QTest::newRow("base not given") << "link"
                                    << "gives no base colour \"link\"";
    QTest::newRow("not a base") << "acent"
                                << "\"acent\" is not a base colour";
    QTest::newRow("unknown function") << "blend(accent, text, 0.5)"
                                      << "unknown function \"blend\"";
    QTest::newRow("missing argument") << "mix(accent, 0.5)"
                                      << "expected a colour";
    QTest::newRow("fraction out of range") << "alpha(accent, 1.5)"
                                           << "out of range";
    QTest::newRow("trailing text") << "accent accent"
                                   << "unexpected";
    QTest::newRow("unclosed") << "alpha(accent, 0.5"
                              << "expected \")\"";
}

void tst_SkinPalette::unresolvableRoles()
{
    QFETCH(QString, derivation);
    QFETCH(QString, message);

    SkinPalette palette;
    PaletteError error;
    QVERIFY(
        SkinPalette::parse("{\"base\": {\"accent\": \"#F5252C\", \"text\": \"#333333\"}}", "p.json", &palette, &error));
    const RoleTable table = {{"fine", "accent", "", "a.cpp"}, {"checkMark", derivation, "", "families/checkbox.cpp"}};
    ResolvedRoles roles;
    QList<PaletteError> errors;
    QVERIFY(!ResolvedRoles::resolve(palette, table, &roles, &errors));
    // One bad role neither stops the others nor adds follow-up errors: "fine" still resolves.
    QCOMPARE(errors.size(), 1);
    // The error points at the source that declares the role, not at p.json, since the derivation
    // is written there.
    QCOMPARE(errors.first().file, QString("families/checkbox.cpp"));
    QVERIFY2(errors.first().message.contains("\"checkMark\""), qPrintable(errors.first().toString()));
    QVERIFY2(errors.first().message.contains(message), qPrintable(errors.first().toString()));
    QVERIFY(roles.contains("fine") && !roles.contains("checkMark"));
}

void tst_SkinPalette::undeclaredRoleIsReportedAtItsLine()
{
    SkinPalette palette;
    PaletteError error;
    QVERIFY(SkinPalette::parse("{\n\"roles\": {\n  \"glyph\": \"#666667\",\n  \"glpyh\": \"#666667\",\n"
                               "  \"sheetText\": \"#333333\"\n}\n}\n",
                               "p.json", &palette, &error));
    const RoleTable artwork = {{"glyph", "text", "", "a.cpp"}};
    const RoleTable sheets = {{"sheetText", "text", "", "Button.qss.in:3"}};
    QList<PaletteError> errors;
    // A role counts as declared if any of the tables names it: "sheetText" is only in the second.
    QVERIFY(!palette.checkDeclared({artwork, sheets}, &errors));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().toString(), QString("p.json:4: unknown role \"glpyh\""));
    errors.clear();
    // Without the sheets table "sheetText" is unknown as well, hence two errors.
    QVERIFY(!palette.checkDeclared({artwork}, &errors));
    QCOMPARE(errors.size(), 2);
}

void tst_SkinPalette::colourForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("upper hex") << "#F5252C" << true << QColor(0xF5, 0x25, 0x2C);
    QTest::newRow("lower hex") << "#f5252c" << true << QColor(0xF5, 0x25, 0x2C);
    QTest::newRow("rgba fraction") << "rgba(0, 0, 0, 0.1)" << true << QColor(0, 0, 0, 26);
    // An alpha of 255 is accepted as opaque, whereas the bad files include an alpha of 2, which is
    // refused.
    QTest::newRow("rgba 255") << "rgba(255, 255, 255, 255)" << true << QColor(255, 255, 255);
    QTest::newRow("transparent") << "transparent" << true << QColor(0, 0, 0, 0);
    QTest::newRow("black") << "black" << true << QColor(0, 0, 0);
    QTest::newRow("named white") << "white" << false << QColor();
    QTest::newRow("rgb") << "rgb(1, 2, 3)" << false << QColor();
    QTest::newRow("channel over 255") << "rgba(256, 0, 0, 1)" << false << QColor();
    QTest::newRow("eight digits") << "#F5252CFF" << false << QColor();
}

void tst_SkinPalette::colourForms()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, colour);

    QColor parsed;
    QCOMPARE(parseColour(text, &parsed), valid);
    if (valid) {
        QCOMPARE(parsed, colour);
        // Writing a colour out and reading it again must not shift it: alpha 26 is written as
        // 0.102, and 0.102 * 255 = 26.01 gives 26 again.
        QCOMPARE(parseColour(colourText(parsed), &parsed), true);
        QCOMPARE(parsed, colour);
    }
}

// QColor needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_SkinPalette)
#include "tst_skinpalette.moc"
