#ifndef SHEETKIT_SHEETAPPLY_H
#define SHEETKIT_SHEETAPPLY_H

// A style sheet of a source tree put on the application or on one widget
// through the skin host's AppliedStyleSheet, its url()s redirected into the
// tree (see sheeturls.h), so that restore() puts back what was there before.

#include <appliedstylesheet.h>
#include <skinerror.h>

#include <QtCore/QPointer>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace SheetKit {

class TreeSheet
{
public:
    TreeSheet() = default;

    // Puts the sheet on the target (nullptr: the application), an empty
    // `top` leaving its url()s as they are. A sheet this object applied
    // before is replaced in one step on the same target, taken off first
    // on another; if someone replaced it in the meantime, that error comes
    // back and nothing is applied.
    clientframework::SkinError apply(QWidget *target, const QString &sheet, const QString &top);
    // Takes the sheet off again (see AppliedStyleSheet::unapply()).
    clientframework::SkinError restore();

    bool isApplied() const { return m_applied.isApplied(); }
    // The text as applied, url()s redirected.
    QString appliedText() const { return m_text; }

private:
    TreeSheet(const TreeSheet &) = delete;
    TreeSheet &operator=(const TreeSheet &) = delete;

    clientframework::AppliedStyleSheet m_applied;
    QPointer<QWidget> m_target;
    bool m_onWidget = false;
    QString m_text;
};

} // namespace SheetKit

#endif
