/*
 * Builds one tree of widgets that is never shown and then answers which of them a style sheet
 * selector reaches. The constructor does the costly work once: it creates, polishes and draws the
 * widgets, keeps what they printed, and indexes them by class and object name; later calls only
 * read these tables. A selector is first narrowed by object name, then tested on the widget
 * itself, then against its ancestors up to the root. Attribute tests go through conditionHolds(),
 * which accepts what it cannot decide. The returned widget pointers belong to the root and end
 * with the model.
 */
#include "widgetmodel.h"

#include "messagecapture.h"

#include <widgetmatch.h>

#include <OxelGUIToolkit/catalogue.h>
#include <OxelGUIToolkit/properties.h>

#include <QtCore/QMetaProperty>
#include <QtWidgets/QtWidgets>

namespace SkinCheck {

namespace {

// Qt's widget classes a sheet may name although no stand-in contains one.
const QMetaObject *const qtWidgetClasses[] = {
    &QAbstractButton::staticMetaObject,
    &QAbstractItemView::staticMetaObject,
    &QAbstractScrollArea::staticMetaObject,
    &QAbstractSlider::staticMetaObject,
    &QAbstractSpinBox::staticMetaObject,
    &QCalendarWidget::staticMetaObject,
    &QCheckBox::staticMetaObject,
    &QColorDialog::staticMetaObject,
    &QColumnView::staticMetaObject,
    &QComboBox::staticMetaObject,
    &QCommandLinkButton::staticMetaObject,
    &QDateEdit::staticMetaObject,
    &QDateTimeEdit::staticMetaObject,
    &QDial::staticMetaObject,
    &QDialog::staticMetaObject,
    &QDialogButtonBox::staticMetaObject,
    &QDockWidget::staticMetaObject,
    &QDoubleSpinBox::staticMetaObject,
    &QErrorMessage::staticMetaObject,
    &QFileDialog::staticMetaObject,
    &QFocusFrame::staticMetaObject,
    &QFontComboBox::staticMetaObject,
    &QFontDialog::staticMetaObject,
    &QFrame::staticMetaObject,
    &QGraphicsView::staticMetaObject,
    &QGroupBox::staticMetaObject,
    &QHeaderView::staticMetaObject,
    &QInputDialog::staticMetaObject,
    &QKeySequenceEdit::staticMetaObject,
    &QLCDNumber::staticMetaObject,
    &QLabel::staticMetaObject,
    &QLineEdit::staticMetaObject,
    &QListView::staticMetaObject,
    &QListWidget::staticMetaObject,
    &QMainWindow::staticMetaObject,
    &QMdiArea::staticMetaObject,
    &QMdiSubWindow::staticMetaObject,
    &QMenu::staticMetaObject,
    &QMenuBar::staticMetaObject,
    &QMessageBox::staticMetaObject,
    &QPlainTextEdit::staticMetaObject,
    &QProgressBar::staticMetaObject,
    &QProgressDialog::staticMetaObject,
    &QPushButton::staticMetaObject,
    &QRadioButton::staticMetaObject,
    &QRubberBand::staticMetaObject,
    &QScrollArea::staticMetaObject,
    &QScrollBar::staticMetaObject,
    &QSizeGrip::staticMetaObject,
    &QSlider::staticMetaObject,
    &QSpinBox::staticMetaObject,
    &QSplashScreen::staticMetaObject,
    &QSplitter::staticMetaObject,
    &QSplitterHandle::staticMetaObject,
    &QStackedWidget::staticMetaObject,
    &QStatusBar::staticMetaObject,
    &QTabBar::staticMetaObject,
    &QTabWidget::staticMetaObject,
    &QTableView::staticMetaObject,
    &QTableWidget::staticMetaObject,
    &QTextBrowser::staticMetaObject,
    &QTextEdit::staticMetaObject,
    &QTimeEdit::staticMetaObject,
    &QToolBar::staticMetaObject,
    &QToolBox::staticMetaObject,
    &QToolButton::staticMetaObject,
    &QTreeView::staticMetaObject,
    &QTreeWidget::staticMetaObject,
    &QUndoView::staticMetaObject,
    &QWidget::staticMetaObject,
    &QWizard::staticMetaObject,
    &QWizardPage::staticMetaObject,
};

// Handed to SheetKit as the attribute test. Where the widget cannot settle the question the answer
// is true, so a selector is not taken for unreachable merely because its condition depends on run
// time.
bool conditionHolds(const QWidget *widget, const AttributeCondition &condition)
{
    const QByteArray name = condition.name.toLatin1();
    // Only the most derived class is compared, in sheet spelling: a widget of class Ns::Button
    // that inherits QPushButton meets [class="Ns--Button"] but not [class="QPushButton"].
    // Operators other than "=" and "~=" count as met.
    if (condition.name == QLatin1String("class")) {
        const QString own = sheetClassName(widget->metaObject()->className());
        return condition.op == QLatin1String("~=") || condition.op == QLatin1String("=") ? own == condition.value
                                                                                         : true;
    }
    // The meta-object lists declared properties only, so this is -1 even for a dynamic property
    // the widget carries right now; its current value is not compared.
    if (widget->metaObject()->indexOfProperty(name) < 0)
        return true; // a dynamic property: a widget may carry it
    // A bare [name] asks only whether the property exists, which the test above has just settled.
    if (condition.op.isEmpty())
        return true;
    // An enumeration yields two texts, and a match with either one is enough.
    const QStringList values = WidgetModel::conditionValues(widget, condition.name);
    for (const QString &value : values) {
        if (condition.op == QLatin1String("=") && value == condition.value)
            return true;
        // "~=" looks for one whole word: "b" is found in "a b" but not in "ab". "|=" below takes
        // the exact text or a prefix that ends at a hyphen, so "en" meets "en-US" but not
        // "english".
        if (condition.op == QLatin1String("~=") && value.split(QLatin1Char(' ')).contains(condition.value))
            return true;
        if (condition.op == QLatin1String("|=")
            && (value == condition.value || value.startsWith(condition.value + QLatin1Char('-'))))
            return true;
    }
    return false;
}

} // namespace

// Each colon turns into one hyphen, so "::" becomes "--" and a class outside any namespace keeps
// its name. A sheet could not write the colons, since they would start a pseudo-state or
// sub-control.
QString sheetClassName(const char *className)
{
    return QString::fromLatin1(className).replace(QLatin1Char(':'), QLatin1Char('-'));
}

WidgetModel::WidgetModel() : m_root(new QWidget)
{
    m_root->setObjectName(QStringLiteral("skinCheckRoot"));
    {
        // What the stand-ins print on their own (pictures that resolve only
        // while a skin is loaded, say) is recorded and later set aside.
        MessageCapture capture;
        // Parenting each widget to the root hands over ownership and lets findChildren() below
        // reach it.
        for (const WidgetEntry &entry : widgetCatalogue())
            entry.create(m_root.data());
        // The search is recursive, so the inner parts of compound widgets are listed too. It runs
        // before polishing; a child first created while polishing or drawing is not in the list.
        m_widgets = m_root->findChildren<QWidget *>();
        // Polishing normally happens when a widget is first shown. These never are, so it is
        // forced here, while messages are still being captured.
        for (QWidget *widget : m_widgets)
            widget->ensurePolished();
        m_root->resize(800, 600);
        // The picture is thrown away: grabbing makes the widgets lay out and paint without a
        // window, which brings out messages printed while drawing. The messages are read only
        // afterwards, so that they include these.
        m_root->grab();
        m_baseline = capture.messages();
    }

    addClass(&QWidget::staticMetaObject);
    for (QWidget *widget : m_widgets) {
        addClass(widget->metaObject());
        // Object names need not be unique, so each maps to a list. Widgets without a name are
        // reachable through m_widgets only.
        if (!widget->objectName().isEmpty())
            m_byName[widget->objectName()].append(widget);
    }
    for (const QMetaObject *meta : qtWidgetClasses)
        addClass(meta);
}

// Defined here, where QWidget is a complete type: QScopedPointer has to delete the root, and the
// header only forward-declares its class.
WidgetModel::~WidgetModel() = default;

void WidgetModel::addClass(const QMetaObject *meta)
{
    // Bases are entered along with the class, so that a sheet can name them although no widget is
    // exactly of that type.
    for (; meta; meta = meta->superClass()) {
        const QString name = sheetClassName(meta->className());
        // A known name means its bases were entered in the same earlier walk, so the rest can be
        // skipped. With QWidget already present, QPushButton adds itself and QAbstractButton, then
        // stops.
        if (m_classes.contains(name))
            return;
        m_classes.insert(name, meta);
    }
}

QWidget *WidgetModel::root() const
{
    return m_root.data();
}

QList<QWidget *> WidgetModel::widgets() const
{
    return m_widgets;
}

bool WidgetModel::knowsClass(const QString &element) const
{
    // Qt's engine gives tool tips, drawn by a private class, this name.
    return m_classes.contains(element) || element == QLatin1String("QToolTip");
}

const QMetaObject *WidgetModel::metaObjectOf(const QString &element) const
{
    // QToolTip itself is no widget class and has no entry in m_classes; the label class stands in
    // so that property lookups have a meta-object. Any other unknown name gives null.
    if (element == QLatin1String("QToolTip"))
        return &QLabel::staticMetaObject;
    return m_classes.value(element, nullptr);
}

QStringList WidgetModel::classNames() const
{
    // Hash keys come in no fixed order; sorting after the tool tip name is added gives callers a
    // stable list.
    QStringList names = m_classes.keys();
    names.append(QStringLiteral("QToolTip"));
    names.sort();
    return names;
}

bool WidgetModel::matches(const QWidget *widget, const SimpleSelector &simple)
{
    return SheetKit::matchesElement(widget, simple, conditionHolds);
}

QList<QWidget *> WidgetModel::matching(const SimpleSelector &simple) const
{
    QList<QWidget *> result;
    // Only the first object name narrows the candidates; for "#a#b" the widgets named "a" are
    // fetched and matches() checks the remaining conditions. A name nobody carries ends with an
    // empty list.
    const QList<QWidget *> candidates = simple.ids.isEmpty() ? m_widgets : named(simple.ids.first());
    for (QWidget *widget : candidates) {
        if (matches(widget, simple))
            result.append(widget);
    }
    return result;
}

QList<QWidget *> WidgetModel::matching(const Selector &selector) const
{
    QList<QWidget *> result;
    // Checked before target() is asked for, so an invalid selector reaches nothing.
    if (!selector.isValid())
        return result;
    // The model's root holds the catalogue's widgets; it is no context.
    for (QWidget *widget : matching(selector.target())) {
        // The candidates already fit the last part of the selector; this test adds its combinators
        // and ancestors.
        if (SheetKit::matches(widget, selector, conditionHolds, m_root.data()))
            result.append(widget);
    }
    return result;
}

QList<QWidget *> WidgetModel::named(const QString &objectName) const
{
    return m_byName.value(objectName);
}

QStringList WidgetModel::dynamicProperties() const
{
    QStringList names;
    for (const char *known : OxelGUIToolkit::DynamicProperty::All)
        names.append(QLatin1String(known));
    return names;
}

bool WidgetModel::isDynamicProperty(const QString &name) const
{
    return dynamicProperties().contains(name);
}

QStringList WidgetModel::conditionValues(const QWidget *widget, const QString &property)
{
    QStringList values;
    const QMetaObject *meta = widget->metaObject();
    const int index = meta->indexOfProperty(property.toLatin1());
    // property() also reads dynamic properties, for which the index is -1 and no number is added
    // below. If the widget has no such property, the result is a single empty text.
    const QVariant value = widget->property(property.toLatin1().constData());
    // Lists are joined with spaces so that "~=" can split them again: the list "a", "b" becomes "a
    // b".
    if (value.userType() == QMetaType::QStringList || value.userType() == QMetaType::QVariantList)
        values.append(value.toStringList().join(QLatin1Char(' ')));
    else
        values.append(value.toString());
    // An enumeration is compared by its number.
    if (index >= 0 && meta->property(index).isEnumType())
        values.append(QString::number(value.toInt()));
    return values;
}

} // namespace SkinCheck
