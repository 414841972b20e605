#include "edits.h"

#include "images_p.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QValidator>

#include <functional>

namespace OxelGUIToolkit {

namespace {
// The standard edit actions, named so that the menu owner can find them.
template <typename Edit> QMenu *createEditMenu(Edit *edit, const std::function<void()> &remove)
{
    auto *menu = new QMenu(edit);
    const struct
    {
        const char *name;
        QString text;
        QKeySequence key;
        std::function<void()> run;
    } items[] = {
        {"undo", Edit::tr("&Undo"), QKeySequence::Undo, [edit] { edit->undo(); }},
        {"redo", Edit::tr("&Redo"), QKeySequence::Redo, [edit] { edit->redo(); }},
        {nullptr, QString(), QKeySequence(), nullptr},
        {"cut", Edit::tr("Cu&t"), QKeySequence::Cut, [edit] { edit->cut(); }},
        {"copy", Edit::tr("&Copy"), QKeySequence::Copy, [edit] { edit->copy(); }},
        {"paste", Edit::tr("&Paste"), QKeySequence::Paste, [edit] { edit->paste(); }},
        {"delete", Edit::tr("Delete"), QKeySequence(), remove},
        {nullptr, QString(), QKeySequence(), nullptr},
        {"selectAll", Edit::tr("Select All"), QKeySequence::SelectAll, [edit] { edit->selectAll(); }},
    };
    for (const auto &item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(item.text, edit, item.run);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(item.key);
    }
    return menu;
}

void enable(QMenu *menu, const char *name, bool on)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            action->setEnabled(on);
    }
}
} // namespace

CLineEdit::CLineEdit(QWidget *parent)
    : QLineEdit(parent), m_pContextMenu(createEditMenu<QLineEdit>(this, [this] { del(); }))
{
}

QSize CLineEdit::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(QSize(200, 32));
}

void CLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const bool writable = !isReadOnly();
    enable(m_pContextMenu, "undo", writable && isUndoAvailable());
    enable(m_pContextMenu, "redo", writable && isRedoAvailable());
    enable(m_pContextMenu, "cut", writable && hasSelectedText() && echoMode() == Normal);
    enable(m_pContextMenu, "copy", hasSelectedText() && echoMode() == Normal);
    enable(m_pContextMenu, "paste", writable);
    enable(m_pContextMenu, "delete", writable && hasSelectedText());
    enable(m_pContextMenu, "selectAll", !text().isEmpty());
    m_pContextMenu->popup(event->globalPos());
    event->accept();
}

CStatusLineEdit::CStatusLineEdit(QWidget *parent) : CLineEdit(parent) { }

ValidationStatus CStatusLineEdit::status() const
{
    return validationStatus(this, DynamicProperty::LineEditStatus);
}

void CStatusLineEdit::setStatus(ValidationStatus status)
{
    setValidationStatus(this, DynamicProperty::LineEditStatus, status);
}

ValidateStatusEdit::ValidateStatusEdit(QWidget *parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &ValidateStatusEdit::validateText);
}

ValidationStatus ValidateStatusEdit::status() const
{
    return validationStatus(this, DynamicProperty::LineEditStatus);
}

void ValidateStatusEdit::setStatus(ValidationStatus status)
{
    if (status != this->status())
        setValidationStatus(this, DynamicProperty::LineEditStatus, status);
}

void ValidateStatusEdit::validateText()
{
    if (!validator())
        return;
    if (text().isEmpty()) {
        setStatus(ValidationStatus::None);
        return;
    }
    QString copy = text();
    int position = cursorPosition();
    setStatus(validator()->validate(copy, position) == QValidator::Acceptable ? ValidationStatus::Valid
                                                                              : ValidationStatus::Invalid);
}

CFancyLineEdit::CFancyLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
}

QSize CFancyLineEdit::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(QSize(200, 32));
}

CTextEdit::CTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // QTextEdit has no delete slot; removing the selection stands in for it.
    m_pContextMenu = createEditMenu<QTextEdit>(this, [this] { textCursor().removeSelectedText(); });
}

void CTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const bool writable = !isReadOnly();
    const bool selection = textCursor().hasSelection();
    enable(m_pContextMenu, "undo", writable && document()->isUndoAvailable());
    enable(m_pContextMenu, "redo", writable && document()->isRedoAvailable());
    enable(m_pContextMenu, "cut", writable && selection);
    enable(m_pContextMenu, "copy", selection);
    enable(m_pContextMenu, "paste", writable && canPaste());
    enable(m_pContextMenu, "delete", writable && selection);
    enable(m_pContextMenu, "selectAll", !document()->isEmpty());
    m_pContextMenu->popup(event->globalPos());
    event->accept();
}

CSearchLineEdit::CSearchLineEdit(QWidget *parent)
    : QWidget(parent), m_pLineEdit(new QLineEdit(this)), m_pSearchBtn(new QPushButton(m_pLineEdit))
{
    m_pLineEdit->setObjectName(QStringLiteral("m_pLineEdit"));
    m_pLineEdit->setPlaceholderText(tr("Search"));
    m_pSearchBtn->setObjectName(QStringLiteral("m_pSearchBtn"));
    m_pSearchBtn->setCursor(Qt::PointingHandCursor);
    m_pSearchBtn->setFocusPolicy(Qt::NoFocus);
    m_pSearchBtn->setToolTip(tr("Search"));
    m_pSearchBtn->setFixedSize(24, 24);
    // The button lies over the right end of the field; keep text clear of it.
    m_pLineEdit->setTextMargins(0, 0, 24, 0);
    connect(m_pSearchBtn, &QPushButton::clicked, this, [this] { Q_EMIT searchRequested(text()); });
    connect(m_pLineEdit, &QLineEdit::returnPressed, this, [this] { Q_EMIT searchRequested(text()); });
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &CSearchLineEdit::textChanged);
    setFocusProxy(m_pLineEdit);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(240, 32);
    setMinimumSize(120, 32);
}

QSize CSearchLineEdit::sizeHint() const
{
    return QSize(240, 32);
}

QString CSearchLineEdit::text() const
{
    return m_pLineEdit->text();
}

void CSearchLineEdit::setText(const QString &text)
{
    m_pLineEdit->setText(text);
}

void CSearchLineEdit::setPlaceholderText(const QString &text)
{
    m_pLineEdit->setPlaceholderText(text);
}

void CSearchLineEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pLineEdit->setGeometry(rect());
    m_pSearchBtn->move(m_pLineEdit->width() - m_pSearchBtn->width() - 4,
                       (m_pLineEdit->height() - m_pSearchBtn->height()) / 2);
}

} // namespace OxelGUIToolkit
