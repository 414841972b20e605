#include "sheetchecks.h"

#include "skinfilereading.h"
#include "vocabulary.h"
#include "widgetmodel.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaProperty>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace SkinCheck {

namespace {

const char formCheck[] = "form";
const char selectorCheck[] = "selector";
const char propertyCheck[] = "property";
const char qpropertyCheck[] = "qproperty";

// The text starts with a space so that it can be put straight after a word in a message, and it is
// empty when nothing known is near enough. If the nearest word is color, it reads " (did you mean
// 'color'?)".
QString suggestion(const QString &word, const QStringList &known)
{
    const QString best = Vocabulary::nearest(word, known);
    return best.isEmpty() ? QString() : QStringLiteral(" (did you mean '%1'?)").arg(best);
}

// Each class is named once, in the order in which its first widget appears, in the spelling that
// sheetClassName() gives for sheets.
QString classList(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (QWidget *widget : widgets) {
        const QString name = sheetClassName(widget->metaObject()->className());
        if (!names.contains(name))
            names.append(name);
    }
    return names.join(QStringLiteral(", "));
}

// checkSelectors() uses this set to keep quiet on lines that checkForm() already reports.
QSet<int> problemLines(const SheetText &text)
{
    QSet<int> lines;
    for (const SheetKit::Problem &problem : text.sheet.problems)
        lines.insert(problem.line);
    return lines;
}

SimpleSelector withoutConditions(SimpleSelector simple)
{
    simple.attributes.clear();
    simple.pseudos.clear();
    return simple;
}

// Strips each part of the chain but leaves the chain's structure alone. The text member is not
// rewritten, so messages can still quote the selector as it was written.
Selector withoutConditions(Selector selector)
{
    for (SimpleSelector &simple : selector.chain)
        simple = withoutConditions(simple);
    return selector;
}

// Checks one selector after another against the model and appends to the caller's list. It keeps
// references to the sheet and the model and a pointer to the list, so all three must outlive it.
class SelectorChecker
{
public:
    SelectorChecker(const SheetText &text, const WidgetModel &model, QList<Finding> *findings)
        : m_text(text), m_model(model), m_findings(findings)
    {
    }

    void check(const Selector &selector, int line)
    {
        // error() and warning() take their line from this member, so it has to be set before the
        // first check runs.
        m_line = line;
        bool classesKnown = true;
        for (int i = 0; i < selector.chain.size(); ++i) {
            const SimpleSelector &simple = selector.chain.at(i);
            // checkClass() stands on the left of && so that it runs for each part even after one
            // has failed. With an unknown class first and a known one second, both are checked,
            // but classesKnown stays false: the conditions of the second part and the object names
            // are then skipped, as they would only repeat the trouble.
            classesKnown = checkClass(simple) && classesKnown;
            checkPseudos(simple);
            if (classesKnown)
                checkConditions(simple);
        }
        if (classesKnown)
            checkObjectNames(selector);
    }

private:
    void error(const QString &message)
    {
        m_findings->append(makeFinding(Severity::Error, QLatin1String(selectorCheck), m_text.name, m_line, message));
    }

    void warning(const QString &message)
    {
        m_findings->append(makeFinding(Severity::Warning, QLatin1String(selectorCheck), m_text.name, m_line, message));
    }

    // Returns false only after reporting an error. A part without an element, or with "*", names
    // no class and passes.
    bool checkClass(const SimpleSelector &simple)
    {
        if (simple.element.isEmpty() || simple.element == QLatin1String("*") || m_model.knowsClass(simple.element))
            return true;
        // "OxelGUIToolkit::CPushButton" reads as a class and a sub-control.
        if (!simple.pseudos.isEmpty() && simple.pseudos.first().doubleColon) {
            // Qt's sheets write the "::" of a namespaced class as "--". So N::C, parsed as element
            // N with pseudo C, is looked up again as N--C, and the message can give the right
            // spelling.
            const QString joined = simple.element + QLatin1String("--") + simple.pseudos.first().name;
            if (m_model.knowsClass(joined)) {
                error(QStringLiteral(
                          "class written with '::': the engine reads '%1' as a class and a sub-control; write %2")
                          .arg(simple.element + QLatin1String("::") + simple.pseudos.first().name, joined));
                return false;
            }
        }
        error(QStringLiteral("no class %1 in the toolkit or in Qt%2")
                  .arg(simple.element, suggestion(simple.element, m_model.classNames())));
        return false;
    }

    // Sorts each pseudo by name and position. With hover a state and indicator a sub-control,
    // "::indicator:hover" passes, ":indicator" gets a warning for its single colon, and
    // ":!indicator" gets an error because of the negation.
    void checkPseudos(const SimpleSelector &simple)
    {
        for (int i = 0; i < simple.pseudos.size(); ++i) {
            const Pseudo &pseudo = simple.pseudos.at(i);
            const QString written = (pseudo.doubleColon ? QLatin1String("::") : QLatin1String(":"))
                + (pseudo.negated ? QLatin1String("!") : QLatin1String("")) + pseudo.name;
            // States are tested first, at any position and with either number of colons, so a name
            // that is both a state and a sub-control passes here.
            if (Vocabulary::isPseudoState(pseudo.name))
                continue;
            if (i == 0 && Vocabulary::isSubControl(pseudo.name)) {
                if (pseudo.negated)
                    error(QStringLiteral("sub-control %1 cannot be negated; the engine never matches this selector")
                              .arg(written));
                else if (!pseudo.doubleColon)
                    warning(QStringLiteral("sub-control written with one colon: %1 (write ::%2)")
                                .arg(written, pseudo.name));
                continue;
            }
            if (i > 0 && Vocabulary::isSubControl(pseudo.name)) {
                error(QStringLiteral(
                          "second sub-control %1: a selector takes one, the engine never matches this selector")
                          .arg(written));
                continue;
            }
            // Two colons in first place can only have meant a sub-control, so the suggestion comes
            // from those alone. Otherwise the author may have meant either kind, and both lists
            // are searched.
            if (i == 0 && pseudo.doubleColon) {
                error(QStringLiteral("Qt's engine has no sub-control %1%2; the selector matches nothing")
                          .arg(written, suggestion(pseudo.name, Vocabulary::subControls())));
            } else {
                error(
                    QStringLiteral("Qt's engine has no pseudo-state %1%2; the selector matches nothing")
                        .arg(written, suggestion(pseudo.name, Vocabulary::pseudoStates() + Vocabulary::subControls())));
            }
        }
    }

    void checkConditions(const SimpleSelector &simple)
    {
        if (simple.attributes.isEmpty())
            return;
        // A part without a class applies to any widget, so the properties of QWidget serve as the
        // ones it can count on.
        const QString element = simple.element.isEmpty() || simple.element == QLatin1String("*")
            ? QStringLiteral("QWidget")
            : simple.element;
        const QMetaObject *meta = m_model.metaObjectOf(element);
        const QList<QWidget *> reached = m_model.matching(withoutConditions(simple));
        for (const AttributeCondition &condition : simple.attributes) {
            // Here "class" is a name the sheet language knows, not a property to look up in the
            // meta object.
            if (condition.name == QLatin1String("class"))
                continue;
            const QByteArray name = condition.name.toLatin1();
            bool declared = meta && meta->indexOfProperty(name) >= 0;
            for (int i = 0; i < reached.size() && !declared; ++i)
                declared = reached.at(i)->metaObject()->indexOfProperty(name) >= 0;
            if (!declared) {
                // A dynamic property that the model knows is accepted by name alone; the continue
                // below also skips the comparison of its value.
                if (!m_model.isDynamicProperty(condition.name)) {
                    QStringList known = m_model.dynamicProperties();
                    for (int p = 0; meta && p < meta->propertyCount(); ++p)
                        known.append(QLatin1String(meta->property(p).name()));
                    error(QStringLiteral("no class sets the property %1: %2 declares none and the toolkit sets no "
                                         "dynamic property of that name%3")
                              .arg(condition.name, element, suggestion(condition.name, known)));
                }
                continue;
            }
            if (condition.op.isEmpty() || reached.isEmpty())
                continue;
            SimpleSelector only = withoutConditions(simple);
            only.attributes.append(condition);
            if (m_model.matching(only).isEmpty()) {
                QStringList seen;
                for (QWidget *widget : reached) {
                    // last() needs a list that is not empty, so this relies on conditionValues()
                    // giving at least one value for a declared property.
                    const QString value = WidgetModel::conditionValues(widget, condition.name).last();
                    if (!seen.contains(value))
                        seen.append(value);
                }
                warning(QStringLiteral("no stand-in %1 has %2 = \"%3\" (they have %4)")
                            .arg(element, condition.name, condition.value, seen.join(QStringLiteral(", "))));
            }
        }
    }

    void checkObjectNames(const Selector &selector)
    {
        bool hasId = false;
        for (const SimpleSelector &simple : selector.chain)
            hasId = hasId || !simple.ids.isEmpty();
        if (!hasId)
            return;
        const Selector plain = withoutConditions(selector);
        if (!m_model.matching(plain).isEmpty())
            return;

        for (const SimpleSelector &simple : plain.chain) {
            for (const QString &id : simple.ids) {
                const QList<QWidget *> named = m_model.named(id);
                if (named.isEmpty()) {
                    QStringList names;
                    // Collects the names in use, each once, as candidates for the suggestion.
                    for (QWidget *widget : m_model.widgets()) {
                        if (!widget->objectName().isEmpty() && !names.contains(widget->objectName()))
                            names.append(widget->objectName());
                    }
                    error(QStringLiteral("no stand-in creates an object named %1%2").arg(id, suggestion(id, names)));
                    return;
                }
                if (m_model.matching(simple).isEmpty()) {
                    error(QStringLiteral("the objects named %1 are %2, not %3")
                              .arg(id, classList(named), simple.element));
                    return;
                }
            }
        }
        QStringList contexts; // innermost first, as the sentence reads
        for (int i = plain.chain.size() - 2; i >= 0; --i)
            contexts.append(plain.chain.at(i).elementKey());
        error(QStringLiteral("no stand-in creates %1 inside %2")
                  .arg(plain.target().elementKey(), contexts.join(QStringLiteral(" inside "))));
    }

    const SheetText &m_text;
    const WidgetModel &m_model;
    QList<Finding> *m_findings;
    int m_line = 0;
};

// What kind of value a qproperty- declaration gives.
enum class ValueKind { Image, Colour, Gradient, Bool, Size, Number, Text, Word, Other };

// Classifies by spelling alone, and the first match wins. "16px 16px" is a Size and "16" a Number,
// but "16px" fits no pattern and is Other. The comparisons are case-sensitive, so true is a Bool
// while True is a Word.
ValueKind kindOf(const QString &value)
{
    static const QRegularExpression size(QStringLiteral("^-?\\d+(px)?\\s+-?\\d+(px)?$"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    static const QRegularExpression word(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
    if (value.startsWith(QLatin1String("url(")))
        return ValueKind::Image;
    // Must come before the word test, which would match both of these too.
    if (value == QLatin1String("true") || value == QLatin1String("false"))
        return ValueKind::Bool;
    if (size.match(value).hasMatch())
        return ValueKind::Size;
    if (number.match(value).hasMatch())
        return ValueKind::Number;
    if (value.startsWith(QLatin1Char('#')) || value.startsWith(QLatin1String("rgb"))
        || value.startsWith(QLatin1String("hsv")) || value.startsWith(QLatin1String("hsl")))
        return ValueKind::Colour;
    if (value.startsWith(QLatin1String("qlineargradient")) || value.startsWith(QLatin1String("qradialgradient"))
        || value.startsWith(QLatin1String("qconicalgradient")))
        return ValueKind::Gradient;
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        return ValueKind::Text;
    // A bare word counts as a colour when QColor knows the name, as with red; any other is a Word,
    // which may be the key of an enumeration.
    if (word.match(value).hasMatch())
        return QColor::isValidColor(value) ? ValueKind::Colour : ValueKind::Word;
    return ValueKind::Other;
}

// Gives the phrase, article included, that completes "cannot take ..." in a type problem. Other
// leaves the switch for the general phrase at the end.
QString kindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Image:
        return QStringLiteral("an image");
    case ValueKind::Colour:
        return QStringLiteral("a colour");
    case ValueKind::Gradient:
        return QStringLiteral("a gradient");
    case ValueKind::Bool:
        return QStringLiteral("a truth value");
    case ValueKind::Size:
        return QStringLiteral("a size");
    case ValueKind::Number:
        return QStringLiteral("a number");
    case ValueKind::Text:
        return QStringLiteral("a text");
    case ValueKind::Word:
        return QStringLiteral("a word");
    case ValueKind::Other:
        break;
    }
    return QStringLiteral("a value");
}

} // namespace

SheetText SheetText::read(const QString &path)
{
    SheetText text;
    text.path = path;
    text.name = QFileInfo(path).fileName();
    // On failure the sheet gets its name but is not parsed, so the selector and declaration checks
    // find no rules in it; checkForm() turns readError into a finding.
    if (!readRegularFile(path, &text.bytes, &text.readError)) {
        text.sheet.file = text.name;
        return text;
    }
    text.sheet = SheetKit::read(text.bytes, text.name);
    return text;
}

// For text that is already in memory: no file is opened, readError stays empty, and the name
// serves as the path as well.
SheetText SheetText::fromBytes(const QString &name, const QByteArray &bytes)
{
    SheetText text;
    text.path = name;
    text.name = name;
    text.bytes = bytes;
    text.sheet = SheetKit::read(bytes, name);
    return text;
}

QList<Finding> checkForm(const SheetText &text)
{
    QList<Finding> findings;
    if (!text.readError.isEmpty()) {
        findings.append(makeFinding(Severity::Error, QLatin1String(formCheck), text.name, 0,
                                    QStringLiteral("cannot be read: %1").arg(text.readError)));
        return findings;
    }
    for (const SheetKit::Problem &problem : text.sheet.problems)
        findings.append(
            makeFinding(Severity::Error, QLatin1String(formCheck), problem.file, problem.line, problem.message));
    return findings;
}

QList<Finding> checkSelectors(const SheetText &text, const WidgetModel &model)
{
    QList<Finding> findings;
    const QSet<int> formProblems = problemLines(text);
    SelectorChecker checker(text, model, &findings);
    for (const SheetKit::Rule &rule : text.sheet.rules) {
        for (int i = 0; i < rule.selectors.size(); ++i) {
            const int line = rule.line + i;
            const Selector selector = parseSelector(rule.selectors.at(i));
            if (!selector.isValid()) {
                // The form reader has said what is wrong with a mangled line.
                if (!formProblems.contains(line))
                    findings.append(makeFinding(Severity::Error, QLatin1String(selectorCheck), text.name, line,
                                                QStringLiteral("not a selector: %1").arg(selector.error)));
                continue;
            }
            checker.check(selector, line);
        }
    }
    return findings;
}

// Returns an empty string when the value fits or cannot be judged, otherwise the end of a message.
// `type` is a QMetaType id, and `keys` are the names of an enumeration, empty for other
// properties. For a QIcon property, "16px 16px" gives "a QIcon property cannot take a size".
QString qpropertyTypeProblem(const QString &value, int type, const QStringList &keys)
{
    const ValueKind kind = kindOf(value);
    QList<int> fitting;
    switch (kind) {
    case ValueKind::Image:
        fitting << QMetaType::QIcon << QMetaType::QPixmap << QMetaType::QImage;
        break;
    case ValueKind::Colour:
        fitting << QMetaType::QColor << QMetaType::QBrush;
        break;
    case ValueKind::Gradient:
        fitting << QMetaType::QBrush;
        break;
    case ValueKind::Bool:
        fitting << QMetaType::Bool << QMetaType::QString;
        break;
    case ValueKind::Size:
        fitting << QMetaType::QSize;
        break;
    case ValueKind::Number:
        fitting << QMetaType::Int << QMetaType::UInt << QMetaType::Double << QMetaType::Float << QMetaType::LongLong
                << QMetaType::ULongLong << QMetaType::Bool << QMetaType::QString;
        // For an enumeration any number is accepted; it is not compared with the values that
        // exist.
        if (!keys.isEmpty())
            return QString();
        break;
    case ValueKind::Text:
    case ValueKind::Word:
        fitting << QMetaType::QString << QMetaType::QByteArray;
        if (!keys.isEmpty()) {
            // Quotes are removed so that "AlignLeft" and AlignLeft are looked up as the same key.
            // For an enumeration the result is decided here, and the list of fitting types is not
            // consulted.
            QString key = value;
            key.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            if (keys.contains(key))
                return QString();
            return QStringLiteral("the enumeration has no value %1 (it has %2)")
                .arg(key, keys.join(QStringLiteral(", ")));
        }
        break;
    // A spelling that kindOf() cannot place gives no ground for a finding, so it passes.
    case ValueKind::Other:
        return QString();
    }
    if (fitting.contains(type))
        return QString();
    // typeName() returns null for an id it does not know, and the message then says "untyped".
    const char *typeName = QMetaType::typeName(type);
    return QStringLiteral("a %1 property cannot take %2")
        .arg(QLatin1String(typeName ? typeName : "untyped"), kindName(kind));
}

// An ordinary property is looked up by name once per declaration, and its value is not judged. A
// qproperty- declaration is checked for each valid selector of its rule, because each may reach
// other classes; one line can therefore yield several findings.
QList<Finding> checkDeclarations(const SheetText &text, const WidgetModel &model)
{
    QList<Finding> findings;
    const QString qpropertyPrefix = QStringLiteral("qproperty-");
    for (const SheetKit::Rule &rule : text.sheet.rules) {
        QList<Selector> selectors;
        for (const QString &written : rule.selectors) {
            const Selector selector = parseSelector(written);
            // Selectors that do not parse are left to checkSelectors(). If none is left, the
            // qproperty- declarations of the rule go unchecked, but ordinary ones are still looked
            // up.
            if (selector.isValid())
                selectors.append(selector);
        }
        for (const SheetKit::Declaration &declaration : rule.declarations) {
            if (declaration.property.isEmpty() || declaration.value.isEmpty())
                continue; // the form check reports it
            if (!declaration.property.startsWith(qpropertyPrefix)) {
                if (!Vocabulary::isProperty(declaration.property)) {
                    findings.append(makeFinding(
                        Severity::Error, QLatin1String(propertyCheck), text.name, declaration.line,
                        QStringLiteral("Qt's engine knows no property %1 and ignores the declaration%2")
                            .arg(declaration.property, suggestion(declaration.property, Vocabulary::properties()))));
                }
                continue;
            }

            // qproperty-iconSize becomes iconSize, the name under which the meta object lists it.
            const QString name = declaration.property.mid(qpropertyPrefix.size());
            const QByteArray latin = name.toLatin1();
            for (const Selector &selector : selectors) {
                const SimpleSelector &target = selector.target();
                const QString element = target.element.isEmpty() || target.element == QLatin1String("*")
                    ? QStringLiteral("QWidget")
                    : target.element;
                if (!model.knowsClass(element))
                    continue; // the selector check reports it

                // One meta object per class is enough, since widgets of the same class share it.
                // Conditions are dropped so that a rule for a state still finds its widgets.
                QList<const QMetaObject *> metas;
                for (QWidget *widget : model.matching(withoutConditions(selector))) {
                    if (!metas.contains(widget->metaObject()))
                        metas.append(widget->metaObject());
                }
                if (metas.isEmpty())
                    metas.append(model.metaObjectOf(element));

                // Problem text -> the classes that have it.
                QStringList problems;
                // Groups classes by the text of their problem. If A and B both declare x
                // read-only, one finding names "A, B"; texts that differ, even in the suggestion
                // alone, give separate findings. The list beside it keeps the order of discovery,
                // which QHash does not.
                QHash<QString, QStringList> classesOf;
                for (const QMetaObject *meta : metas) {
                    QString problem;
                    // Inherited properties are found too. The tests that follow go from missing to
                    // read-only to not designable to the wrong type, and the first that fails is
                    // the one reported.
                    const int index = meta->indexOfProperty(latin.constData());
                    if (index < 0) {
                        QStringList known;
                        for (int p = 0; p < meta->propertyCount(); ++p)
                            known.append(QLatin1String(meta->property(p).name()));
                        problem = QStringLiteral("declares no property %1%2").arg(name, suggestion(name, known));
                    } else {
                        const QMetaProperty property = meta->property(index);
                        if (!property.isWritable())
                            problem = QStringLiteral("declares %1 read-only").arg(name);
                        else if (!property.isDesignable())
                            problem =
                                QStringLiteral("declares %1 not designable, so the engine leaves it alone").arg(name);
                        else {
                            // Stays empty for a property that is not an enumeration, which is how
                            // qpropertyTypeProblem() tells the two apart.
                            QStringList keys;
                            if (property.isEnumType()) {
                                const QMetaEnum enumerator = property.enumerator();
                                for (int k = 0; k < enumerator.keyCount(); ++k)
                                    keys.append(QLatin1String(enumerator.key(k)));
                            }
                            const QString typeProblem = qpropertyTypeProblem(declaration.value, property.userType(),
                                                                             keys);
                            if (!typeProblem.isEmpty())
                                problem = QStringLiteral("%1: %2").arg(name, typeProblem);
                        }
                    }
                    if (problem.isEmpty())
                        continue;
                    if (!problems.contains(problem))
                        problems.append(problem);
                    classesOf[problem].append(sheetClassName(meta->className()));
                }
                for (const QString &problem : problems) {
                    findings.append(makeFinding(
                        Severity::Error, QLatin1String(qpropertyCheck), text.name, declaration.line,
                        QStringLiteral("%1 %2 (selector %3)")
                            .arg(classesOf.value(problem).join(QStringLiteral(", ")), problem, selector.text)));
                }
                // Independent of the problems above: a rule for a state or sub-control gets this
                // warning even when the property and its value are right, and beside the errors
                // when they are not.
                if (selector.hasStateOrSubControl()) {
                    findings.append(
                        makeFinding(Severity::Warning, QLatin1String(qpropertyCheck), text.name, declaration.line,
                                    QStringLiteral("%1 has no effect: the engine takes qproperty- declarations only "
                                                   "from rules without a state or sub-control (selector %2)")
                                        .arg(declaration.property, selector.text)));
                }
            }
        }
    }
    return findings;
}

} // namespace SkinCheck
