#ifndef CATALOGUEFOREST_H
#define CATALOGUEFOREST_H

#include <OxelGUIToolkit/catalogue.h>

#include <QWidget>

// Every catalogue widget, created under one root that is never shown.
class CatalogueForest
{
public:
    CatalogueForest()
    {
        for (const WidgetEntry &entry : widgetCatalogue())
            entries.append(entry.create(&root));
    }

    // The catalogue widgets and everything inside them.
    QList<QWidget *> widgets() const { return root.findChildren<QWidget *>(); }

    QWidget root;
    QList<QWidget *> entries;
};

#endif
