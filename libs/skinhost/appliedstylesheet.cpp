/*
 * Puts a style sheet on the application or on one widget and remembers enough to take it off
 * again. The record is one of two states, told apart by m_target: empty, or holding the target,
 * the sheet found there and the sheet set. Applying fills an empty record, replace changes only
 * the sheet set, and unapply empties it. Before an applied sheet is overwritten, the target's
 * present sheet is compared with the remembered one, so a sheet set by other code in between is
 * kept.
 */
#include "appliedstylesheet.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace clientframework {
namespace {

// Gives null both when there is no application object and when it is a plain QCoreApplication or
// QGuiApplication, which have no style sheets.
QApplication *widgetApplication()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

} // namespace

SkinError AppliedStyleSheet::checkNotApplied() const
{
    if (isApplied())
        return SkinError(SkinError::AlreadyApplied,
                         QStringLiteral("A skin style sheet is already applied; unapply it first "
                                        "so that the sheet it replaced is not lost."));
    return SkinError();
}

// Compares by text, so other code that sets an identical sheet goes unnoticed, and overwriting it
// then loses nothing.
SkinError AppliedStyleSheet::checkUntouched(const QString &current) const
{
    if (current != m_applied)
        return SkinError(
            SkinError::StyleSheetReplaced,
            QStringLiteral("The %1 style sheet was replaced after the skin applied "
                           "it; the newer sheet is left in place.")
                .arg(m_target == Target::Application ? QStringLiteral("application's") : QStringLiteral("widget's")));
    return SkinError();
}

SkinError AppliedStyleSheet::applyToApplication(const QString &sheet)
{
    const SkinError busy = checkNotApplied();
    if (busy.isError())
        return busy;
    QApplication *app = widgetApplication();
    if (!app)
        return SkinError(SkinError::NoApplication,
                         QStringLiteral("Style sheets need a QApplication; create one before "
                                        "applying the skin."));
    m_previous = app->styleSheet();
    app->setStyleSheet(sheet);
    // Read back rather than copied from the argument, so that later comparisons are between two
    // values from the same getter.
    m_applied = app->styleSheet();
    m_target = Target::Application;
    return SkinError();
}

SkinError AppliedStyleSheet::applyToWidget(QWidget *widget, const QString &sheet)
{
    const SkinError busy = checkNotApplied();
    if (busy.isError())
        return busy;
    if (!widget)
        return SkinError(SkinError::NoWidget, QStringLiteral("No widget given to apply the skin style sheet to."));
    m_previous = widget->styleSheet();
    widget->setStyleSheet(sheet);
    m_applied = widget->styleSheet();
    // Held through a QPointer, which turns null when the widget is destroyed; replace and unapply
    // test it before they touch the widget.
    m_widget = widget;
    m_target = Target::Widget;
    return SkinError();
}

SkinError AppliedStyleSheet::replace(const QString &sheet)
{
    QApplication *app = widgetApplication();
    switch (m_target) {
    case Target::None:
        return SkinError(SkinError::NotApplied, QStringLiteral("No skin style sheet is applied."));
    case Target::Application: {
        if (!app)
            return SkinError(SkinError::NoApplication, QStringLiteral("The application is gone."));
        // The check must come before the new sheet is set. On failure the record stays as it was,
        // so the caller can still unapply.
        const SkinError touched = checkUntouched(app->styleSheet());
        if (touched.isError())
            return touched;
        app->setStyleSheet(sheet);
        // m_previous is left alone: after any number of replacements, unapply still returns to the
        // sheet from before the first one.
        m_applied = app->styleSheet();
        break;
    }
    case Target::Widget: {
        if (!m_widget)
            return SkinError(SkinError::NoWidget,
                             QStringLiteral("The widget the skin style sheet was applied to is gone."));
        const SkinError touched = checkUntouched(m_widget->styleSheet());
        if (touched.isError())
            return touched;
        m_widget->setStyleSheet(sheet);
        m_applied = m_widget->styleSheet();
        break;
    }
    }
    return SkinError();
}

SkinError AppliedStyleSheet::unapply()
{
    // Whatever happens below, this record is done with.
    const Target target = m_target;
    // The members are emptied below, so the restoring works on these copies. Emptying first means
    // that every return path leaves the object ready for another apply, even when the sheet is not
    // put back.
    const QPointer<QWidget> widget = m_widget;
    const QString previous = m_previous;
    const QString applied = m_applied;
    m_target = Target::None;
    m_widget.clear();
    m_previous.clear();
    m_applied.clear();

    QApplication *app = widgetApplication();
    QString current;
    switch (target) {
    case Target::None:
        return SkinError(SkinError::NotApplied, QStringLiteral("No skin style sheet is applied."));
    case Target::Application:
        if (!app)
            return SkinError(); // the application, and its sheet, are gone
        current = app->styleSheet();
        break;
    case Target::Widget:
        if (!widget)
            return SkinError();
        current = widget->styleSheet();
        break;
    }

    // On a mismatch the remembered previous sheet is dropped as well, since the record is already
    // empty; a second unapply reports NotApplied.
    if (current != applied)
        return SkinError(
            SkinError::StyleSheetReplaced,
            QStringLiteral("The %1 style sheet was replaced after the skin applied "
                           "it; the newer sheet is left in place.")
                .arg(target == Target::Application ? QStringLiteral("application's") : QStringLiteral("widget's")));
    if (target == Target::Application)
        app->setStyleSheet(previous);
    else
        widget->setStyleSheet(previous);
    return SkinError();
}

} // namespace clientframework
