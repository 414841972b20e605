/*
 * Puts a style sheet on one widget, or on the whole application when the target is null, and takes
 * it off again.
 */
#include "sheetapply.h"

#include "sheeturls.h"

namespace SheetKit {

clientframework::SkinError TreeSheet::apply(QWidget *target, const QString &sheet, const QString &top)
{
    // The old sheet has to come off first; if that fails, its error is returned and the new one is
    // not tried.
    if (m_applied.isApplied()) {
        const clientframework::SkinError off = restore();
        if (off.isError())
            return off;
    }
    const QString text = top.isEmpty() ? sheet : redirectUrls(sheet, top);
    const clientframework::SkinError on = target ? m_applied.applyToWidget(target, text)
                                                 : m_applied.applyToApplication(text);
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
