#include "dialogs.h"

#include "buttons.h"
#include "frames.h"
#include "images_p.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
const Qt::WindowFlags kPopupFlags = Qt::Dialog | Qt::FramelessWindowHint;

QPushButton *pagingButton(const char *name, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton *closeToolButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QDialog::tr("Close"));
    button->setFixedSize(24, 24);
    button->setAutoRaise(true);
    return button;
}

QLabel *pictureLabel(QWidget *parent, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("m_pLabelPic"));
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QTextBrowser *pathBrowser(QWidget *parent)
{
    auto *path = new QTextBrowser(parent);
    path->setObjectName(QStringLiteral("m_pLabelPath"));
    path->setFrameShape(QFrame::NoFrame);
    path->setFixedHeight(40);
    path->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return path;
}

// The four paging buttons around the page label of the information pop-ups.
QHBoxLayout *pagingRow(QWidget *parent, QLabel *page, QPushButton **home, QPushButton **previous, QPushButton **next,
                       QPushButton **last)
{
    *home = pagingButton("pHomePageBtn", QDialog::tr("First"), parent);
    *previous = pagingButton("pPreviousBtn", QDialog::tr("Previous"), parent);
    *next = pagingButton("pNextBtn", QDialog::tr("Next"), parent);
    *last = pagingButton("pLastPageBtn", QDialog::tr("Last"), parent);
    page->setObjectName(QStringLiteral("m_pLabelPage"));
    page->setAlignment(Qt::AlignCenter);
    page->setMinimumWidth(48);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addStretch();
    row->addWidget(*home);
    row->addWidget(*previous);
    row->addWidget(page);
    row->addWidget(*next);
    row->addWidget(*last);
    row->addStretch();
    return row;
}

void enablePaging(int page, int count, QPushButton *home, QPushButton *previous, QPushButton *next, QPushButton *last)
{
    home->setEnabled(page > 0);
    previous->setEnabled(page > 0);
    next->setEnabled(page < count - 1);
    last->setEnabled(page < count - 1);
}
} // namespace

CBaseDialog::CBaseDialog(QWidget *parent) : CBaseDialog(Body::NoBottom, parent) { }

CBaseDialog::CBaseDialog(Body body, QWidget *parent)
    : QDialog(parent, kPopupFlags),
      m_pBody(new QWidget(this)),
      m_pTitleWidget(new CTitleWidget(m_pBody)),
      m_pDialogCloseBtn(closeToolButton("m_pDialogCloseBtn", m_pTitleWidget)),
      m_pContentWidget(new QWidget(m_pBody))
{
    m_pBody->setObjectName(body == Body::NoBottom ? QStringLiteral("m_pNoBottomWidget")
                                                  : QStringLiteral("m_pWithBottomWidget"));
    m_pContentWidget->setObjectName(QStringLiteral("m_pContentWidget"));
    m_pTitleWidget->addButton(m_pDialogCloseBtn);
    connect(m_pDialogCloseBtn, &QToolButton::clicked, this, &QDialog::reject);

    auto *content = new QVBoxLayout(m_pContentWidget);
    content->setContentsMargins(24, 12, 24, 12);
    auto *bodyLayout = new QVBoxLayout(m_pBody);
    bodyLayout->setContentsMargins(1, 1, 1, 1);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(m_pTitleWidget);
    bodyLayout->addWidget(m_pContentWidget, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBody);
    setMinimumSize(360, 200);
}

QString CBaseDialog::title() const
{
    return m_pTitleWidget->title();
}

void CBaseDialog::setTitle(const QString &title)
{
    m_pTitleWidget->setTitle(title);
    setWindowTitle(title);
}

QVBoxLayout *CBaseDialog::contentLayout() const
{
    return static_cast<QVBoxLayout *>(m_pContentWidget->layout());
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget *parent)
    : CBaseDialog(Body::WithBottom, parent),
      m_pButtonBar(new QWidget(body())),
      m_pOkBtn(new CCommandButton(tr("OK"), m_pButtonBar)),
      m_pCancelBtn(new CSecondaryButton(tr("Cancel"), m_pButtonBar))
{
    m_pButtonBar->setObjectName(QStringLiteral("m_pButtonBar"));
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout(m_pButtonBar);
    buttons->setContentsMargins(24, 8, 24, 16);
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(m_pOkBtn);
    buttons->addWidget(m_pCancelBtn);
    static_cast<QVBoxLayout *>(body()->layout())->addWidget(m_pButtonBar);
}

CChaseDialog::CChaseDialog(QWidget *parent) : CBaseDialog(parent)
{
    setTitle(tr("Follow target"));
    auto *hint = new QLabel(tr("The target has left this view. Follow it on:"), contentWidget());
    hint->setWordWrap(true);
    contentLayout()->addWidget(hint);
    const QString cameras[] = {tr("Camera 02 - Lobby"), tr("Camera 05 - Corridor east"), tr("Camera 07 - Parking")};
    for (const QString &camera : cameras) {
        auto *choice = new QRadioButton(camera, contentWidget());
        choice->setChecked(&camera == &cameras[0]);
        contentLayout()->addWidget(choice);
    }
    contentLayout()->addStretch();
}

CWarningDlg::CWarningDlg(QWidget *parent)
    : CBaseDialogWithBottom(parent), m_pScrollArea(new QScrollArea(contentWidget())), m_pInfoLabel(new QLabel)
{
    setTitle(tr("Warning"));
    m_pScrollArea->setObjectName(QStringLiteral("scrollAreaGUIWarnDlg"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContentsGUIWarnDlg"));
    m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
    m_pInfoLabel->setWordWrap(true);
    m_pInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pInfoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *icon = new QLabel(contents);
    icon->setPixmap(skinIcon("Dialog", "picNotice.svg").pixmap(41, 34));
    icon->setFixedSize(41, 34);
    auto *row = new QHBoxLayout(contents);
    row->setSpacing(16);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(m_pInfoLabel, 1);
    m_pScrollArea->setWidget(contents);
    contentLayout()->addWidget(m_pScrollArea);
    setMessage(tr("The operation could not be completed."));
}

void CWarningDlg::setMessage(const QString &text)
{
    m_pInfoLabel->setText(text);
}

QString CWarningDlg::message() const
{
    return m_pInfoLabel->text();
}

CInformationDlg::CInformationDlg(QWidget *parent)
    : QDialog(parent, kPopupFlags),
      m_pLabelPic(pictureLabel(this, QSize(288, 162))),
      m_pLabelPage(new QLabel(this)),
      m_pLabelPath(pathBrowser(this)),
      m_pBottomWidget(new QWidget(this)),
      m_pChkPSWTipHide(new QCheckBox(tr("Do not show again"), m_pBottomWidget)),
      m_pOpenFolder(new QPushButton(tr("Open folder"), m_pBottomWidget)),
      m_pInfomationCloseBtn(closeToolButton("m_pInfomationCloseBtn", this)),
      m_page(0)
{
    setObjectName(QStringLiteral("CUiSnapshotInfoWnd"));
    m_pBottomWidget->setObjectName(QStringLiteral("m_pBottomWidget"));
    m_pChkPSWTipHide->setObjectName(QStringLiteral("m_pChkPSWTipHide"));
    m_pOpenFolder->setObjectName(QStringLiteral("pOpenFolder"));
    m_pOpenFolder->setCursor(Qt::PointingHandCursor);
    connect(m_pInfomationCloseBtn, &QToolButton::clicked, this, &QDialog::close);
    connect(m_pOpenFolder, &QPushButton::clicked, this,
            [this] { Q_EMIT openFolderRequested(QFileInfo(m_files.value(m_page)).absolutePath()); });

    auto *title = new QLabel(tr("Snapshot saved"), this);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(12, 4, 4, 4);
    top->addWidget(title, 1);
    top->addWidget(m_pInfomationCloseBtn);

    QHBoxLayout *paging = pagingRow(this, m_pLabelPage, &m_pHomePageBtn, &m_pPreviousBtn, &m_pNextBtn, &m_pLastPageBtn);
    connect(m_pHomePageBtn, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_pPreviousBtn, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_pNextBtn, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_pLastPageBtn, &QPushButton::clicked, this, [this] { showPage(m_files.size() - 1); });

    auto *bottom = new QHBoxLayout(m_pBottomWidget);
    bottom->setContentsMargins(12, 6, 12, 6);
    bottom->addWidget(m_pChkPSWTipHide);
    bottom->addStretch();
    bottom->addWidget(m_pOpenFolder);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(m_pLabelPic, 0, Qt::AlignHCenter);
    layout->addLayout(paging);
    layout->addWidget(m_pLabelPath);
    layout->addWidget(m_pBottomWidget);
    setFixedWidth(320);
    setFiles(QStringList());
}

void CInformationDlg::setFiles(const QStringList &paths)
{
    m_files = paths;
    showPage(0);
}

void CInformationDlg::showPage(int page)
{
    m_page = qBound(0, page, qMax(0, m_files.size() - 1));
    const QString path = m_files.value(m_page);
    m_pLabelPage->setText(m_files.isEmpty() ? QStringLiteral("0/0")
                                            : QStringLiteral("%1/%2").arg(m_page + 1).arg(m_files.size()));
    m_pLabelPath->setPlainText(path);
    const QPixmap picture(path);
    m_pLabelPic->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(m_pLabelPic->size(), Qt::KeepAspectRatio));
    m_pOpenFolder->setEnabled(!path.isEmpty());
    enablePaging(m_page, m_files.size(), m_pHomePageBtn, m_pPreviousBtn, m_pNextBtn, m_pLastPageBtn);
}

CRightBottomInformationDlg::CRightBottomInformationDlg(QWidget *parent)
    : QDialog(parent, kPopupFlags | Qt::WindowStaysOnTopHint),
      m_pLabelPic(pictureLabel(this, QSize(96, 54))),
      m_pLabelPage(new QLabel(this)),
      m_pLabelPath(pathBrowser(this)),
      m_pBottomWidget(new QWidget(this)),
      m_page(0)
{
    setObjectName(QStringLiteral("CUiRightBottomInfoWnd"));
    m_pBottomWidget->setObjectName(QStringLiteral("widget"));
    QHBoxLayout *paging = pagingRow(m_pBottomWidget, m_pLabelPage, &m_pHomePageBtn, &m_pPreviousBtn, &m_pNextBtn,
                                    &m_pLastPageBtn);
    paging->setContentsMargins(8, 4, 8, 4);
    m_pBottomWidget->setLayout(paging);
    connect(m_pHomePageBtn, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_pPreviousBtn, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_pNextBtn, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_pLastPageBtn, &QPushButton::clicked, this, [this] { showPage(m_entries.size() - 1); });

    auto *close = closeToolButton("m_pCloseBtn", this);
    // No rule draws a glyph on this button (the sheet's close pictures are
    // for the other dialogs' buttons): the pop-up shows the close glyph
    // itself, by path.
    close->setIcon(skinIcon("Dialog", "Clear.svg"));
    close->setIconSize(QSize(24, 24));
    connect(close, &QToolButton::clicked, this, &QDialog::close);
    auto *title = new QLabel(tr("Notice"), this);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(12, 4, 4, 0);
    top->addWidget(title, 1);
    top->addWidget(close);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(12, 0, 12, 0);
    middle->addWidget(m_pLabelPic);
    middle->addWidget(m_pLabelPath, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(m_pBottomWidget);
    setFixedWidth(320);
    setEntries(QStringList());
}

void CRightBottomInformationDlg::setEntries(const QStringList &entries)
{
    m_entries = entries;
    showPage(0);
}

void CRightBottomInformationDlg::showPage(int page)
{
    m_page = qBound(0, page, qMax(0, m_entries.size() - 1));
    m_pLabelPage->setText(m_entries.isEmpty() ? QStringLiteral("0/0")
                                              : QStringLiteral("%1/%2").arg(m_page + 1).arg(m_entries.size()));
    m_pLabelPath->setPlainText(m_entries.value(m_page));
    enablePaging(m_page, m_entries.size(), m_pHomePageBtn, m_pPreviousBtn, m_pNextBtn, m_pLastPageBtn);
}

CPrintCaptureDialog::CPrintCaptureDialog(QWidget *parent)
    : CBaseDialogWithBottom(parent),
      m_pPicture(new QLabel(contentWidget())),
      m_pTextEdit(new QTextEdit(contentWidget()))
{
    setTitle(tr("Print snapshot"));
    okButton()->setText(tr("Print"));
    m_pPicture->setObjectName(QStringLiteral("m_pPicture"));
    m_pPicture->setFixedSize(320, 180);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    m_pTextEdit->setPlaceholderText(tr("Remark (printed under the picture)"));
    m_pTextEdit->setFixedHeight(72);
    contentLayout()->addWidget(m_pPicture, 0, Qt::AlignHCenter);
    contentLayout()->addWidget(new QLabel(tr("Remark"), contentWidget()));
    contentLayout()->addWidget(m_pTextEdit);
}

QString CPrintCaptureDialog::remark() const
{
    return m_pTextEdit->toPlainText();
}

void CPrintCaptureDialog::setPicture(const QPixmap &picture)
{
    m_pPicture->setPixmap(picture.isNull()
                              ? QPixmap()
                              : picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

TipDialog::TipDialog(QWidget *parent)
    : QDialog(parent, kPopupFlags),
      m_pFrame(new QFrame(this)),
      m_pTitleLabel(new QLabel(tr("Tip"), m_pFrame)),
      m_pTextLabel(new QLabel(m_pFrame)),
      m_pCloseBtn(new QPushButton(m_pFrame)),
      m_pOkBtn(new QPushButton(tr("OK"), m_pFrame)),
      m_pCancelBtn(new QPushButton(tr("Cancel"), m_pFrame))
{
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pTitleLabel->setObjectName(QStringLiteral("tittleLabel"));
    m_pTextLabel->setObjectName(QStringLiteral("textLabel"));
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    m_pOkBtn->setObjectName(QStringLiteral("okBtn"));
    m_pCancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_pTextLabel->setWordWrap(true);
    m_pCloseBtn->setFixedSize(24, 24);
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pOkBtn->setFixedSize(80, 32);
    m_pCancelBtn->setFixedSize(80, 32);
    m_pOkBtn->setDefault(true);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *icon = new QLabel(m_pFrame);
    icon->setPixmap(skinIcon("Dialog", "picInfo.svg").pixmap(40, 40));
    icon->setFixedSize(40, 40);

    auto *top = new QHBoxLayout;
    top->addWidget(m_pTitleLabel, 1);
    top->addWidget(m_pCloseBtn);
    auto *message = new QHBoxLayout;
    message->setSpacing(16);
    message->addWidget(icon, 0, Qt::AlignTop);
    message->addWidget(m_pTextLabel, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOkBtn);
    buttons->addWidget(m_pCancelBtn);

    auto *frame = new QVBoxLayout(m_pFrame);
    frame->setContentsMargins(24, 8, 8, 16);
    frame->setSpacing(12);
    frame->addLayout(top);
    frame->addLayout(message, 1);
    buttons->setContentsMargins(0, 0, 16, 0);
    frame->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pFrame);
    setText(tr("Are you sure you want to delete the selected items?"));
    setMinimumSize(400, 180);
}

void TipDialog::setTitle(const QString &title)
{
    m_pTitleLabel->setText(title);
    setWindowTitle(title);
}

void TipDialog::setText(const QString &text)
{
    m_pTextLabel->setText(text);
}

void TipDialog::setCancelVisible(bool visible)
{
    m_pCancelBtn->setVisible(visible);
}

TipDialogWithoutButton::TipDialogWithoutButton(QWidget *parent)
    : QDialog(parent, kPopupFlags), m_textLabel(new QLabel(this)), m_closeBtn(new QPushButton(this))
{
    m_textLabel->setObjectName(QStringLiteral("m_textLabel"));
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_textLabel->setWordWrap(true);
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setToolTip(tr("Close"));
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->addWidget(m_textLabel, 1);
    layout->addWidget(m_closeBtn, 0, Qt::AlignTop);
    setText(tr("Settings saved."));
    setMinimumWidth(280);
}

void TipDialogWithoutButton::setText(const QString &text)
{
    m_textLabel->setText(text);
}

ProgressDialogWithClose::ProgressDialogWithClose(QWidget *parent)
    : QDialog(parent, kPopupFlags),
      m_pCloseBtn(closeToolButton("m_pCloseBtn", this)),
      m_pLabelTip(new QLabel(tr("Exporting video..."), this)),
      m_pPercentLabel(new QLabel(this)),
      m_pProgressBar(new QProgressBar(this))
{
    m_pLabelTip->setObjectName(QStringLiteral("m_pLabelTip"));
    m_pPercentLabel->setObjectName(QStringLiteral("pPercentLabel"));
    m_pProgressBar->setObjectName(QStringLiteral("m_pProgressBar"));
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->setFixedHeight(8);
    m_pPercentLabel->setMinimumWidth(36);
    m_pPercentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pCloseBtn, &QToolButton::clicked, this, [this] {
        Q_EMIT canceled();
        reject();
    });
    auto *top = new QHBoxLayout;
    top->addWidget(m_pLabelTip, 1);
    top->addWidget(m_pCloseBtn);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(12);
    bar->addWidget(m_pProgressBar, 1);
    bar->addWidget(m_pPercentLabel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 8, 8, 20);
    layout->addLayout(top);
    layout->addLayout(bar);
    setMinimumWidth(360);
    setValue(0);
}

int ProgressDialogWithClose::value() const
{
    return m_pProgressBar->value();
}

void ProgressDialogWithClose::setValue(int percent)
{
    m_pProgressBar->setValue(qBound(0, percent, 100));
    m_pPercentLabel->setText(QStringLiteral("%1%").arg(m_pProgressBar->value()));
}

void ProgressDialogWithClose::setTip(const QString &text)
{
    m_pLabelTip->setText(text);
}

} // namespace OxelGUIToolkit
