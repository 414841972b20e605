/*
 * Puts one sheet on a widget or the application through AppliedStyleSheet and remembers the
 * target, so that a later call can choose between replacing and restoring.
 */
#include "sheetapply.h"

#include "sheeturls.h"

#include <QtWidgets/QWidget>

namespace SheetKit {

clientframework::SkinError TreeSheet::apply(QWidget *target, const QString &sheet, const QString &top)
{
    const QString text = top.isEmpty() ? sheet : redirectUrls(sheet, top);
    clientframework::SkinError on;
    // A destroyed widget leaves m_target null, which looks like the application; m_onWidget tells
    // them apart, so the sheet is then restored rather than replaced.
    if (m_applied.isApplied() && target == m_target && (target || !m_onWidget))
        on = m_applied.replace(text);
    else if (m_applied.isApplied())
        on = restore();
    if (!on.isError() && !m_applied.isApplied()) {
        on = target ? m_applied.applyToWidget(target, text) : m_applied.applyToApplication(text);
        m_target = target;
        m_onWidget = target != nullptr;
    }
    if (!on.isError())
        m_text = text;
    return on;
}

clientframework::SkinError TreeSheet::restore()
{
    const clientframework::SkinError error = m_applied.unapply();
    if (!error.isError())
        m_text.clear();
    return error;
}

} // namespace SheetKit
