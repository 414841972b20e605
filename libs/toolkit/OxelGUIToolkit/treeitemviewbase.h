#ifndef OXELGUITOOLKIT_TREEITEMVIEWBASE_H
#define OXELGUITOOLKIT_TREEITEMVIEWBASE_H

#include <QTreeView>

namespace OxelGUIToolkit {

// The host's tree views are CAbstractItemView as far as the style sheets
// see: they take its general rules. One C++ class can have one Qt view base
// only, so this base of the tree views gets a meta-object named
// "OxelGUIToolkit::CAbstractItemView" (moc reads the name below; the
// build includes its output under the C++ name, see treeitemviewbase.cpp).
#ifdef Q_MOC_RUN
class CAbstractItemView : public QTreeView
#else
class TreeItemViewBase : public QTreeView
#endif
{
    Q_OBJECT
public:
    explicit TreeItemViewBase(QWidget *parent = nullptr);
};

} // namespace OxelGUIToolkit

#endif
