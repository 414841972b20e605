// Everything the skin's style sheets name must exist in the toolkit
// stand-in: classes, object names in the context a selector gives them,
// property conditions and qproperty- targets with fitting types. The list
// is read from the sheets themselves, so a rule without a stand-in fails.

#include "catalogueforest.h"

#include <OxelGUIToolkit/properties.h>
#include <sheettext.h>
#include <skinsourcetree.h>
#include <widgetmatch.h>

#include <QtTest>
#include <QtWidgets>

using SheetKit::Declaration;
using SheetKit::Selector;
using SheetKit::SimpleSelector;

namespace {

// A rule of one of the skin's sheets, its selectors read.
struct Rule
{
    // Bare file name as sheetFiles() lists it, without the directory; together with the line it
    // begins the row names.
    QString file;
    int line;
    // Each selector takes all the declarations. Test rows refer to selectors by their index in
    // this list, so its order has to stay as read.
    QList<Selector> selectors;
    QList<Declaration> declarations;
};

// SKIN_RESOURCES_DIR has to be defined by the build as a quoted string, since QStringLiteral
// accepts only a literal.
QString sheetDirectory()
{
    return SkinSourceTree::styleSheetDirectory(QStringLiteral(SKIN_RESOURCES_DIR));
}

// The .qss files of the sheet directory, sorted by name.
QStringList sheetFiles()
{
    return QDir(sheetDirectory()).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives a null string, which is then parsed like an empty sheet.
QString readSheet(const QString &fileName)
{
    QFile file(QDir(sheetDirectory()).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Takes the text apart from the name so that a changed text can be parsed too:
// qpropertyValuesReachWidgets() passes one whose pictures have been replaced.
QVector<Rule> parseSheet(const QString &fileName, const QString &text)
{
    QVector<Rule> rules;
    for (const SheetKit::Rule &read : SheetKit::read(text.toUtf8(), fileName).rules)
        rules.append({fileName, read.line, read.parsedSelectors(), read.declarations});
    return rules;
}

QVector<Rule> allRules()
{
    QVector<Rule> rules;
    for (const QString &file : sheetFiles())
        rules += parseSheet(file, readSheet(file));
    return rules;
}

// Compares the C++ spelling with "::", the same form a meta object reports and toolkitClasses()
// checks against.
bool isToolkitClass(const SimpleSelector &simple)
{
    return simple.className().startsWith(QLatin1String("OxelGUIToolkit::"));
}

// One part anywhere in the chain is enough, an ancestor included: "#panel QLabel" counts because
// of its id, while "QLabel:hover" does not. Type names outside the toolkit are checked by
// qtClasses().
bool namesToolkitClassOrObject(const Selector &selector)
{
    for (const SimpleSelector &simple : selector.chain) {
        if (isToolkitClass(simple) || !simple.ids.isEmpty())
            return true;
    }
    return false;
}

// Type and object name in their context; conditions are checked apart.
QList<QWidget *> reaching(const Selector &selector, const QList<QWidget *> &candidates)
{
    return SheetKit::matchingWidgets(selector, candidates, SheetKit::ConditionTest());
}

QString rowName(const Rule &rule, const Selector &selector)
{
    // The selector text goes in last, because a later arg() would expand any "%1" found in text
    // already inserted. A row reads like "main.qss:12 QLabel".
    return QStringLiteral("%1:%2 %3").arg(rule.file).arg(rule.line).arg(selector.text);
}

// Qt classes that the sheets may name, besides those found in the stand-in's
// widget trees; QToolTip is the name the engine gives Qt's tip label.
QStringList knownQtClasses(const QList<QWidget *> &widgets)
{
    QSet<QString> names;
    for (QWidget *widget : widgets) {
        for (const QString &name : SheetKit::classNames(widget)) {
            // Drops the toolkit's own classes, whose reported names begin with their namespace.
            if (name.startsWith(QLatin1Char('Q')))
                names.insert(name);
        }
    }
    // Accepted even when no widget in the trees is of these classes.
    const QMetaObject *extra[] = {&QGroupBox::staticMetaObject, &QRadioButton::staticMetaObject,
                                  &QCheckBox::staticMetaObject, &QDialog::staticMetaObject};
    for (const QMetaObject *meta : extra)
        names.insert(QLatin1String(meta->className()));
    names.insert(QStringLiteral("QToolTip"));
    return names.values();
}

// What a declaration's text looks like, judged without knowing the property. typeProblem() derives
// the fitting types from it, and qpropertyValuesReachWidgets() the way to compare.
enum class ValueKind { Image, Colour, Bool, Size, Number, Other };

ValueKind kindOf(const QString &value)
{
    if (value.startsWith(QLatin1String("url(")))
        return ValueKind::Image;
    if (value == QLatin1String("true") || value == QLatin1String("false"))
        return ValueKind::Bool;
    if (QRegularExpression(QStringLiteral("^\\d+px\\s+\\d+px$")).match(value).hasMatch())
        return ValueKind::Size;
    // QColor knows names and "#" notation but not the rgb() and rgba() forms, hence the separate
    // prefix test.
    if (value.startsWith(QLatin1String("rgb")) || QColor::isValidColor(value))
        return ValueKind::Colour;
    bool number = false;
    // Only the success flag matters here; the number itself is dropped.
    value.toDouble(&number);
    return number ? ValueKind::Number : ValueKind::Other;
}

// Turns a Colour value into the QColor to compare with. Names and "#" notation go straight to
// QColor; rgb() and rgba() are taken apart by hand.
QColor colourOf(const QString &value)
{
    static const QRegularExpression rgba(QStringLiteral("rgba?\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = rgba.match(value);
    if (!m.hasMatch())
        return QColor(value);
    const QStringList parts = m.captured(1).split(QLatin1Char(','));
    // value() gives an empty string for an absent part, which toInt() turns into 0, so a short
    // list does not read out of range.
    QColor colour(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(), parts.value(2).trimmed().toInt());
    if (parts.size() > 3) {
        const double alpha = parts.at(3).trimmed().toDouble();
        // Alpha may be a fraction or a number up to 255, while setAlphaF() wants 0 to 1. So 128
        // becomes 128 / 255, about 0.5, and 0.5 stays as it is. Exactly 1 counts as a fraction and
        // means opaque.
        colour.setAlphaF(alpha > 1 ? alpha / 255 : alpha);
    }
    return colour;
}

// Expects text that kindOf() called Size. "24px  16px" loses its units, simplified() reduces the
// gap to one space, and the split gives QSize(24, 16).
QSize sizeOf(const QString &value)
{
    const QStringList parts = QString(value).remove(QLatin1String("px")).simplified().split(QLatin1Char(' '));
    return QSize(parts.value(0).toInt(), parts.value(1).toInt());
}

// Which Qt types may take a value of the kind, and what the host's naming
// (m_pm, m_pix pixmaps; m_icon icons; m_color colours) asks for.
QString typeProblem(const QString &property, ValueKind kind, int type)
{
    // An empty result means no problem. The type has to pass two checks: it must fit the kind of
    // value, then the property's prefix. A QIcon property named m_pmLogo with a url() value passes
    // the first and fails the second, which asks for a QPixmap.
    QList<int> fitting;
    switch (kind) {
    case ValueKind::Image:
        fitting = {QMetaType::QPixmap, QMetaType::QIcon, QMetaType::QImage};
        break;
    case ValueKind::Colour:
        fitting = {QMetaType::QColor, QMetaType::QBrush};
        break;
    case ValueKind::Bool:
        fitting = {QMetaType::Bool};
        break;
    case ValueKind::Size:
        fitting = {QMetaType::QSize};
        break;
    case ValueKind::Number:
        fitting = {QMetaType::Int, QMetaType::Double, QMetaType::UInt};
        break;
    case ValueKind::Other:
        // Nothing can be said about the type for such a value, a gradient for instance, so the
        // prefix check is left out as well.
        return QString();
    }
    if (!fitting.contains(type))
        return QStringLiteral("type %1 cannot take this value").arg(QLatin1String(QMetaType::typeName(type)));
    const struct
    {
        const char *prefix;
        int type;
    } conventions[] = {{"m_pm", QMetaType::QPixmap},
                       {"m_pix", QMetaType::QPixmap},
                       {"m_icon", QMetaType::QIcon},
                       {"m_color", QMetaType::QColor}};
    // No prefix in the table begins another, so at most one entry applies to a property and their
    // order is free.
    for (const auto &convention : conventions) {
        if (property.startsWith(QLatin1String(convention.prefix)) && type != convention.type)
            return QStringLiteral("a %1 property should be a %2")
                .arg(QLatin1String(convention.prefix), QLatin1String(QMetaType::typeName(convention.type)));
    }
    return QString();
}

bool isKnownDynamicProperty(const QString &name)
{
    // Reads the toolkit's own list, so a name added there is accepted here without a change.
    for (const char *known : OxelGUIToolkit::DynamicProperty::All) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

// Qt's engine compares an enum property by its number.
QString conditionValue(const QWidget *widget, const QMetaProperty &property)
{
    const QVariant value = property.read(widget);
    // A condition on an orientation property, for example, has to say "1" for Qt::Horizontal.
    // Other types compare by their text, a bool as "true" or "false".
    return property.isEnumType() ? QString::number(value.toInt()) : value.toString();
}

} // namespace

// Each _data slot builds the table for the slot of the same name. initTestCase() runs before them
// and fills m_rules, which must then stay unchanged because rows carry indices into it. The first
// four checks compare names and types only; the last lets Qt's style sheet engine apply each sheet
// and reads the result back.
class tst_SheetCoverage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toolkitClasses_data();
    void toolkitClasses();
    void selectorTargets_data();
    void selectorTargets();
    void qtClasses_data();
    void qtClasses();
    void qpropertyTargets_data();
    void qpropertyTargets();
    void qpropertyValuesReachWidgets_data();
    void qpropertyValuesReachWidgets();

private:
    // Filled once by initTestCase(). The "rule" and "selector" columns are positions in this list
    // and in its selectors.
    QVector<Rule> m_rules;
    // Shared by the checks that only look at widgets. qpropertyValuesReachWidgets() builds a
    // forest of its own, since applying a sheet changes the widgets.
    CatalogueForest m_forest;
};

void tst_SheetCoverage::initTestCase()
{
    // Guards against a wrong directory, which would make every table empty.
    QVERIFY2(!sheetFiles().isEmpty(), qPrintable(QStringLiteral("no sheets in ") + sheetDirectory()));
    m_rules = allRules();
    QVERIFY2(!m_rules.isEmpty(), "the sheets hold no rules");
}

void tst_SheetCoverage::toolkitClasses_data()
{
    QTest::addColumn<QString>("className");
    // Gives one row per class, however many selectors name it and wherever in the chain it stands.
    QSet<QString> seen;
    for (const Rule &rule : m_rules) {
        for (const Selector &selector : rule.selectors) {
            for (const SimpleSelector &simple : selector.chain) {
                if (isToolkitClass(simple) && !seen.contains(simple.className())) {
                    seen.insert(simple.className());
                    QTest::newRow(qPrintable(simple.className())) << simple.className();
                }
            }
        }
    }
}

void tst_SheetCoverage::toolkitClasses()
{
    // The class exists as a catalogue entry of its own, and its widgets
    // report the namespaced name (it declares Q_OBJECT).
    QFETCH(QString, className);
    // Keeps everything after the first "::", so "OxelGUIToolkit::Button" is looked up as "Button".
    const QString bare = className.section(QLatin1String("::"), 1);
    const WidgetEntry *entry = findWidgetEntry(bare);
    QVERIFY2(entry, "the catalogue has no entry for the class");
    // Lives on the stack, so a child widget goes with it even when QCOMPARE leaves the function
    // early.
    QWidget parent;
    QWidget *widget = entry->create(&parent);
    // Without Q_OBJECT the meta object would be that of the nearest base class that has one, and
    // the names would differ.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
}

void tst_SheetCoverage::selectorTargets_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("selector");
    for (int r = 0; r < m_rules.size(); ++r) {
        for (int s = 0; s < m_rules.at(r).selectors.size(); ++s) {
            const Selector &selector = m_rules.at(r).selectors.at(s);
            if (namesToolkitClassOrObject(selector))
                QTest::newRow(qPrintable(rowName(m_rules.at(r), selector))) << r << s;
        }
    }
}

void tst_SheetCoverage::selectorTargets()
{
    QFETCH(int, rule);
    QFETCH(int, selector);
    const Selector &sel = m_rules.at(rule).selectors.at(selector);
    // Not const, because the loop below narrows the list with each condition.
    QList<QWidget *> matches = reaching(sel, m_forest.widgets());
    QVERIFY2(!matches.isEmpty(), "no stand-in widget has this class and object name in this context");

    // A condition on a Qt property must hold for some stand-in as built; any
    // other condition names one of the toolkit's dynamic properties.
    for (const auto &condition : sel.chain.last().attributes) {
        const QByteArray name = condition.name.toLatin1();
        const int index = matches.first()->metaObject()->indexOfProperty(name);
        // Dynamic properties are absent from the meta object and give -1. For them only the name
        // is checked, not the value.
        if (index < 0) {
            QVERIFY2(
                isKnownDynamicProperty(condition.name),
                qPrintable(condition.name + QStringLiteral(" is neither a property nor a known dynamic property")));
            continue;
        }
        QList<QWidget *> holding;
        for (QWidget *widget : matches) {
            const QMetaProperty property = widget->metaObject()->property(index);
            if (conditionValue(widget, property) == condition.value)
                holding.append(widget);
        }
        QVERIFY2(!holding.isEmpty(),
                 qPrintable(QStringLiteral("no match has %1 = %2").arg(condition.name, condition.value)));
        // The next condition is tested on the remaining widgets only, so one widget has to meet
        // all of them together. For [a="1"][b="2"], two widgets that each meet one condition are
        // not enough.
        matches = holding;
    }
}

void tst_SheetCoverage::qtClasses_data()
{
    QTest::addColumn<QString>("className");
    QSet<QString> seen;
    for (const Rule &rule : m_rules) {
        for (const Selector &selector : rule.selectors) {
            for (const SimpleSelector &simple : selector.chain) {
                const QString type = simple.className();
                // A part such as "#title" or ":hover" has no type and "*" fits any, so neither
                // names a class to check.
                if (!type.isEmpty() && type != QLatin1String("*") && !isToolkitClass(simple) && !seen.contains(type)) {
                    seen.insert(type);
                    QTest::newRow(qPrintable(type)) << type;
                }
            }
        }
    }
}

void tst_SheetCoverage::qtClasses()
{
    // Plain Qt classes are matched by their own names; a name that is no Qt
    // class matches nothing.
    QFETCH(QString, className);
    QVERIFY2(knownQtClasses(m_forest.widgets()).contains(className), "neither a toolkit class nor a Qt widget class");
}

void tst_SheetCoverage::qpropertyTargets_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    for (int r = 0; r < m_rules.size(); ++r) {
        const Rule &rule = m_rules.at(r);
        for (const Declaration &declaration : rule.declarations) {
            if (!declaration.property.startsWith(QLatin1String("qproperty-")))
                continue;
            const QString property = declaration.property.mid(int(qstrlen("qproperty-")));
            // Each selector is paired with each qproperty- declaration: two selectors and three
            // such declarations make six rows, so a failure names the exact pair.
            for (int s = 0; s < rule.selectors.size(); ++s) {
                QTest::newRow(qPrintable(rowName(rule, rule.selectors.at(s)) + QLatin1Char(' ') + property))
                    << r << s << property << declaration.value;
            }
        }
    }
}

void tst_SheetCoverage::qpropertyTargets()
{
    QFETCH(int, rule);
    QFETCH(int, selector);
    QFETCH(QString, property);
    QFETCH(QString, value);
    const QList<QWidget *> matches = reaching(m_rules.at(rule).selectors.at(selector), m_forest.widgets());
    QVERIFY2(!matches.isEmpty(), "no stand-in widget matches the selector");
    // Every matching widget has to declare the property, whereas selectorTargets() is content with
    // one widget that meets the conditions.
    for (QWidget *widget : matches) {
        const QMetaObject *meta = widget->metaObject();
        const int index = meta->indexOfProperty(property.toLatin1());
        QVERIFY2(
            index >= 0,
            qPrintable(QStringLiteral("%1 declares no property %2").arg(QLatin1String(meta->className()), property)));
        const QMetaProperty declared = meta->property(index);
        // The engine writes the property, and qpropertyValuesReachWidgets() reads it back.
        QVERIFY2(declared.isReadable() && declared.isWritable(), "the property must be readable and writable");
        const QString problem = typeProblem(property, kindOf(value), declared.userType());
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("%1.%2: %3").arg(QLatin1String(meta->className()), property, problem)));
    }
}

void tst_SheetCoverage::qpropertyValuesReachWidgets_data()
{
    // Files with a qproperty- declaration that the engine applies: one in a
    // rule with a selector free of states and sub-controls.
    QTest::addColumn<QString>("file");
    for (const QString &file : sheetFiles()) {
        bool applies = false;
        for (const Rule &rule : parseSheet(file, readSheet(file))) {
            // Has to be settled before the declarations are looked at. One plain selector is
            // enough: "QLabel, QLabel:hover" still applies through its first.
            bool plain = false;
            for (const Selector &selector : rule.selectors)
                plain = plain || !selector.hasStateOrSubControl();
            for (const Declaration &declaration : rule.declarations)
                applies = applies || (plain && declaration.property.startsWith(QLatin1String("qproperty-")));
        }
        if (applies)
            QTest::newRow(qPrintable(file)) << file;
    }
}

void tst_SheetCoverage::qpropertyValuesReachWidgets()
{
    // Applies one sheet, with every picture replaced by a file that loads,
    // and reads back what the engine wrote: a property of the wrong type or
    // without a setter would keep its old value.
    QFETCH(QString, file);
    // Declared before the forest and so destroyed after it, which keeps the picture on disk as
    // long as the styled widgets exist.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("probe.png"));
    QImage probe(8, 8, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    probe.fill(QColor(0x12, 0x34, 0x56));
    QVERIFY(probe.save(picture));
    QString text = readSheet(file);
    // The changed text is used both for the expected values and for the engine, so the two agree
    // on what each declaration says.
    text.replace(QRegularExpression(QStringLiteral("url\\([^)]*\\)")), QStringLiteral("url(%1)").arg(picture));

    // What each (widget, property) may hold afterwards: the values of every
    // rule without state or sub-control that reaches it.
    CatalogueForest forest;
    const QList<QWidget *> widgets = forest.widgets();
    // Holds a list because several rules may set one property on one widget. The cascade is not
    // worked out: if "QLabel" asks for red and "#title" for blue, either colour is accepted.
    QHash<QPair<QWidget *, QString>, QStringList> expected;
    for (const Rule &rule : parseSheet(file, text)) {
        for (const Selector &selector : rule.selectors) {
            if (selector.hasStateOrSubControl())
                continue;
            for (QWidget *widget : reaching(selector, widgets)) {
                for (const Declaration &declaration : rule.declarations) {
                    // 10 is the length of "qproperty-".
                    if (declaration.property.startsWith(QLatin1String("qproperty-")))
                        expected[qMakePair(widget, declaration.property.mid(10))].append(declaration.value);
                }
            }
        }
    }
    QVERIFY2(!expected.isEmpty(), "the sheet's qproperty- rules reach no stand-in widget");

    forest.root.setStyleSheet(text);
    // The forest is not shown here, and polishing normally waits for the first show, so it is
    // asked for. The call covers child widgets too.
    forest.root.ensurePolished();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QWidget *widget = it.key().first;
        const QString &property = it.key().second;
        const QVariant actual = widget->property(property.toLatin1());
        bool reached = false;
        for (const QString &value : it.value()) {
            switch (kindOf(value)) {
            case ValueKind::Image:
                // A picture can only be judged as loaded or not. QIcon needs its own test because
                // a variant does not convert it to a pixmap.
                reached = reached || (actual.canConvert<QPixmap>() && !actual.value<QPixmap>().isNull())
                    || (actual.userType() == QMetaType::QIcon && !actual.value<QIcon>().isNull());
                break;
            case ValueKind::Colour:
                reached = reached || actual.value<QColor>() == colourOf(value);
                break;
            case ValueKind::Bool:
                reached = reached || actual.toBool() == (value == QLatin1String("true"));
                break;
            case ValueKind::Size:
                reached = reached || actual.toSize() == sizeOf(value);
                break;
            default:
                // Number and Other values are not compared and count as reached; for numbers,
                // qpropertyTargets() has checked the type.
                reached = true;
                break;
            }
        }
        QVERIFY2(reached,
                 qPrintable(QStringLiteral("%1 (%2).%3 did not take %4")
                                .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), property,
                                     it.value().join(QStringLiteral(" or ")))));
    }
}

QTEST_MAIN(tst_SheetCoverage)
#include "tst_sheetcoverage.moc"
