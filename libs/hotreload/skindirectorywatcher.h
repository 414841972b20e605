#ifndef SKINCHECK_SKINDIRECTORYWATCHER_H
#define SKINCHECK_SKINDIRECTORYWATCHER_H

#include <finding.h>
#include <sheetapply.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QFileSystemWatcher;
class QTimer;
class QWidget;
QT_END_NAMESPACE

namespace SkinCheck {

struct SheetText;

// Previews a skin from its source tree while it is edited: reads the sheets
// of a source tree laid out like skins/neutral/ (skinsourcetree.h), points their url(:/...) images
// at the directory's files, applies the joined sheets and applies them
// again, with every widget polished anew, shortly after any sheet or named
// image changes on disk. Editors that save by writing a new file and
// renaming it over the old one are followed, and so is a tree that is
// deleted and made again (a checkout, a fresh copy).
//
// After each application, issues() lists what went wrong: messages of Qt's
// engine (with the line of a rule it cannot parse) and url(...) targets
// that name no file. References on the allow-list (setAllowList(), or a
// skin-check.allow file in the directory) are notes, not errors.
class SkinDirectoryWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SkinDirectoryWatcher(QObject *parent = nullptr);
    ~SkinDirectoryWatcher() override; // puts the replaced sheet back

    // Fails, with a message, when the path is no directory, no source tree
    // or holds no sheet.
    bool setSkinDirectory(const QString &directory, QString *error = nullptr);
    QString skinDirectory() const { return m_directory; }

    // File names in the order they are joined. Empty (the default): the
    // host's default order for the skin's files, then any other sheet by
    // name.
    void setOrder(const QStringList &fileNames);
    QStringList order() const;

    // Where the sheets go: a widget and what it contains, or, by default,
    // the whole application. Set before start().
    void setTarget(QWidget *widget);

    // The allow-list of references outside the skin; empty: the directory's
    // skin-check.allow, if it has one.
    void setAllowList(const QString &path) { m_allowList = path; }

    // How long changes must settle before the sheets are read again.
    void setSettleTime(int milliseconds);
    int settleTime() const;

    bool isActive() const { return m_active; }
    QString styleSheet() const { return m_applied; } // as last applied
    QList<Finding> issues() const { return m_issues; }
    int reloadCount() const { return m_reloads; }
    // Milliseconds from the first change noticed to the sheets applied, for
    // the last reload caused by a change; -1 before the first.
    qint64 lastLatency() const { return m_lastLatency; }

public Q_SLOTS:
    // Reads and applies the sheets now and starts watching.
    bool start();
    // Stops watching and puts back the sheet that was there before start().
    void stop();
    // Reads and applies the sheets now.
    void reload();

Q_SIGNALS:
    void reloaded(const QList<SkinCheck::Finding> &issues);

private Q_SLOTS:
    void changed(const QString &path);

private:
    QString readJoined(QList<Finding> *issues, QStringList *images, QStringList *references,
                       QList<SheetText> *texts) const;
    void apply(const QString &sheet, const QStringList &references, QList<Finding> *issues);
    void watch(const QStringList &images);
    void lookForTree();

    QString m_directory;
    QString m_allowList;
    QStringList m_order;
    QPointer<QWidget> m_target;
    bool m_targetIsApplication = true;
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    QTimer *m_lookForTree; // while the tree is gone
    bool m_treeGone = false;
    bool m_active = false;
    SheetKit::TreeSheet m_sheet;
    QString m_applied;
    QList<Finding> m_issues;
    int m_reloads = 0;
    QElapsedTimer m_sinceChange;
    qint64 m_lastLatency = -1;
};

} // namespace SkinCheck

#endif
