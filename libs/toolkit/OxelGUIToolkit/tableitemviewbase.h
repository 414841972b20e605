#ifndef OXELGUITOOLKIT_TABLEITEMVIEWBASE_H
#define OXELGUITOOLKIT_TABLEITEMVIEWBASE_H

#include <QTableView>

namespace OxelGUIToolkit {

// The host's table views are CAbstractItemView as far as the style sheets
// see: they take its general rules. One C++ class can have one Qt view base
// only, so this base of the table views gets a meta-object named
// "OxelGUIToolkit::CAbstractItemView" (moc reads the name below; the
// build includes its output under the C++ name, see tableitemviewbase.cpp).
#ifdef Q_MOC_RUN
class CAbstractItemView : public QTableView
#else
class TableItemViewBase : public QTableView
#endif
{
    Q_OBJECT
public:
    explicit TableItemViewBase(QWidget *parent = nullptr);
};

} // namespace OxelGUIToolkit

#endif
