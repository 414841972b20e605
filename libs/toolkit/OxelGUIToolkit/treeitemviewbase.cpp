#include "treeitemviewbase.h"

namespace OxelGUIToolkit {

TreeItemViewBase::TreeItemViewBase(QWidget *parent) : QTreeView(parent) { }

} // namespace OxelGUIToolkit

// moc wrote this class's meta-object under the name CAbstractItemView; the
// macro gives the generated code the C++ name and leaves the class name
// string as moc wrote it.
#define CAbstractItemView TreeItemViewBase
#include "moc_treeitemviewbase_named.cpp"
#undef CAbstractItemView
