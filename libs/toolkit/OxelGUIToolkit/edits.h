#ifndef OXELGUITOOLKIT_EDITS_H
#define OXELGUITOOLKIT_EDITS_H

#include "properties.h"

#include <QLineEdit>
#include <QTextEdit>

class QMenu;
class QPushButton;

namespace OxelGUIToolkit {

// The toolkit's line edit. Its context menu is a QMenu child of the edit,
// so the menu rules written for edits reach it.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget *parent = nullptr);
    QMenu *contextMenu() const { return m_pContextMenu; }
    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_pContextMenu;
};

// A line edit that shows whether its text is valid.
class CStatusLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CStatusLineEdit(QWidget *parent = nullptr);

    ValidationStatus status() const;
    void setStatus(ValidationStatus status);
};

// A line edit that checks its own text with its validator and shows the
// result as its status.
class ValidateStatusEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit ValidateStatusEdit(QWidget *parent = nullptr);

    ValidationStatus status() const;
    void setStatus(ValidationStatus status);

private:
    void validateText();
};

// A line edit with a clear button; padded on its left only, so it does not
// derive from CLineEdit.
class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CFancyLineEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

class CTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CTextEdit(QWidget *parent = nullptr);
    QMenu *contextMenu() const { return m_pContextMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_pContextMenu;
};

// A search field: a line edit with a magnifier button at its right end.
class CSearchLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    QLineEdit *lineEdit() const { return m_pLineEdit; }
    QPushButton *searchButton() const { return m_pSearchBtn; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void searchRequested(const QString &text);
    void textChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_pLineEdit;
    QPushButton *m_pSearchBtn;
};

} // namespace OxelGUIToolkit

#endif
