#include "tableitemviewbase.h"

namespace OxelGUIToolkit {

TableItemViewBase::TableItemViewBase(QWidget *parent) : QTableView(parent) { }

} // namespace OxelGUIToolkit

// moc wrote this class's meta-object under the name CAbstractItemView; the
// macro gives the generated code the C++ name and leaves the class name
// string as moc wrote it.
#define CAbstractItemView TableItemViewBase
#include "moc_tableitemviewbase_named.cpp"
#undef CAbstractItemView
