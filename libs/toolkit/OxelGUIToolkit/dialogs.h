#ifndef OXELGUITOOLKIT_DIALOGS_H
#define OXELGUITOOLKIT_DIALOGS_H

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QTextEdit;
class QToolButton;
class QVBoxLayout;

namespace OxelGUIToolkit {

class CCommandButton;
class CSecondaryButton;
class CTitleWidget;

// Frameless dialog: a framed body with a title bar and a close button. The
// body is named after whether the dialog has a bottom bar of buttons.
class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    CTitleWidget *titleWidget() const { return m_pTitleWidget; }
    QToolButton *closeButton() const { return m_pDialogCloseBtn; }
    // The area under the title bar; dialogs put their content here.
    QWidget *contentWidget() const { return m_pContentWidget; }
    QVBoxLayout *contentLayout() const;

protected:
    enum class Body { NoBottom, WithBottom };
    CBaseDialog(Body body, QWidget *parent);
    QWidget *body() const { return m_pBody; }

private:
    QWidget *m_pBody;
    CTitleWidget *m_pTitleWidget;
    QToolButton *m_pDialogCloseBtn;
    QWidget *m_pContentWidget;
};

// A base dialog with a bottom bar of confirm and cancel buttons.
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBaseDialogWithBottom(QWidget *parent = nullptr);

    CCommandButton *okButton() const { return m_pOkBtn; }
    CSecondaryButton *cancelButton() const { return m_pCancelBtn; }

private:
    QWidget *m_pButtonBar;
    CCommandButton *m_pOkBtn;
    CSecondaryButton *m_pCancelBtn;
};

// Asks which camera to follow when a target leaves the current view.
class CChaseDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CChaseDialog(QWidget *parent = nullptr);
};

// A warning with a scrolling message.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CWarningDlg(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QString message() const;

private:
    QScrollArea *m_pScrollArea;
    QLabel *m_pInfoLabel;
};

// Pop-up after a snapshot or clip is saved: picture, paging through the
// saved files, the path and a link to the folder.
class CInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CInformationDlg(QWidget *parent = nullptr);

    void setFiles(const QStringList &paths);
    int page() const { return m_page; }

Q_SIGNALS:
    void openFolderRequested(const QString &path);

private:
    void showPage(int page);

    QLabel *m_pLabelPic;
    QLabel *m_pLabelPage;
    QTextBrowser *m_pLabelPath;
    QWidget *m_pBottomWidget;
    QCheckBox *m_pChkPSWTipHide;
    QPushButton *m_pOpenFolder;
    QToolButton *m_pInfomationCloseBtn;
    QPushButton *m_pHomePageBtn;
    QPushButton *m_pPreviousBtn;
    QPushButton *m_pNextBtn;
    QPushButton *m_pLastPageBtn;
    QStringList m_files;
    int m_page;
};

// The notice in the bottom right corner of the screen (alarms, exports).
class CRightBottomInformationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CRightBottomInformationDlg(QWidget *parent = nullptr);

    void setEntries(const QStringList &entries);

private:
    void showPage(int page);

    QLabel *m_pLabelPic;
    QLabel *m_pLabelPage;
    QTextBrowser *m_pLabelPath;
    QWidget *m_pBottomWidget;
    QPushButton *m_pHomePageBtn;
    QPushButton *m_pPreviousBtn;
    QPushButton *m_pNextBtn;
    QPushButton *m_pLastPageBtn;
    QStringList m_entries;
    int m_page;
};

// Prints a captured picture with a remark.
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CPrintCaptureDialog(QWidget *parent = nullptr);

    QString remark() const;
    void setPicture(const QPixmap &picture);

private:
    QLabel *m_pPicture;
    QTextEdit *m_pTextEdit;
};

// A short message with confirm and cancel.
class TipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setText(const QString &text);
    void setCancelVisible(bool visible);
    QPushButton *okButton() const { return m_pOkBtn; }
    QPushButton *cancelButton() const { return m_pCancelBtn; }

private:
    QFrame *m_pFrame;
    QLabel *m_pTitleLabel;
    QLabel *m_pTextLabel;
    QPushButton *m_pCloseBtn;
    QPushButton *m_pOkBtn;
    QPushButton *m_pCancelBtn;
};

// A short message that only closes.
class TipDialogWithoutButton : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithoutButton(QWidget *parent = nullptr);

    void setText(const QString &text);

private:
    QLabel *m_textLabel;
    QPushButton *m_closeBtn;
};

// Progress of a long task, with a close button that cancels it.
class ProgressDialogWithClose : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialogWithClose(QWidget *parent = nullptr);

    int value() const;
    void setValue(int percent);
    void setTip(const QString &text);

Q_SIGNALS:
    void canceled();

private:
    QToolButton *m_pCloseBtn;
    QLabel *m_pLabelTip;
    QLabel *m_pPercentLabel;
    QProgressBar *m_pProgressBar;
};

} // namespace OxelGUIToolkit

#endif
