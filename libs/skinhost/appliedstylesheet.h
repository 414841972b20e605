#ifndef CLIENTFRAMEWORK_APPLIEDSTYLESHEET_H
#define CLIENTFRAMEWORK_APPLIEDSTYLESHEET_H

#include "skinerror.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace clientframework {

// A style sheet put on the application or on one widget, together with the
// sheet it replaced, so that it can be taken off again.
class AppliedStyleSheet
{
public:
    AppliedStyleSheet() = default;

    // Replaces the application's style sheet; needs a QApplication.
    SkinError applyToApplication(const QString &sheet);
    // Replaces the widget's own style sheet.
    SkinError applyToWidget(QWidget *widget, const QString &sheet);

    // Puts another sheet in place of the one applied (a skin edited while it
    // is shown), keeping the sheet to put back. If someone has set another
    // sheet since, that one is left in place and an error says so.
    SkinError replace(const QString &sheet);

    // Puts the replaced sheet back. If someone has set another sheet since,
    // that one is left in place and an error says so. A widget destroyed in
    // the meantime needs nothing restored.
    SkinError unapply();

    bool isApplied() const { return m_target != Target::None; }

private:
    enum class Target { None, Application, Widget };

    AppliedStyleSheet(const AppliedStyleSheet &) = delete;
    AppliedStyleSheet &operator=(const AppliedStyleSheet &) = delete;

    SkinError checkNotApplied() const;
    SkinError checkUntouched(const QString &current) const;

    Target m_target = Target::None;
    QPointer<QWidget> m_widget;
    QString m_previous;
    QString m_applied;
};

} // namespace clientframework

#endif
