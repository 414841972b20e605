/*
 * Diverts Qt's process-wide message handler to the innermost live capture. Constructor and
 * destructor keep a chain through s_current and the saved handlers, so captures must end in the
 * reverse order of their start.
 */
#include "messagecapture.h"

#include <QtCore/QRegularExpression>

namespace SkinCheck {

namespace {
MessageCapture *s_current = nullptr;
}

MessageCapture::MessageCapture(bool passOn) : m_passOn(passOn), m_outer(s_current)
{
    s_current = this;
    m_previousHandler = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previousHandler);
    s_current = m_outer;
}

// QLabel(0x1f, name = "ok") becomes QLabel(0x?) and (ok/QLabel) becomes (QLabel). The address goes
// first, then the name in either form.
QString MessageCapture::normalised(const QString &message)
{
    static const QRegularExpression address(QStringLiteral("0x[0-9a-fA-F]+"));
    // QDebug's QLabel(0x..., name = "x") and QWidget's (x/QLabel).
    static const QRegularExpression debugName(QStringLiteral(",\\s*name\\s*=\\s*\"[^\"]*\"\\)"));
    static const QRegularExpression slashName(QStringLiteral("\\([^()/\\s]*/([A-Za-z_][\\w:]*)\\)"));
    QString text = message;
    text.replace(address, QStringLiteral("0x?"));
    text.replace(debugName, QStringLiteral(")"));
    text.replace(slashName, QStringLiteral("(\\1)"));
    return text.simplified();
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    MessageCapture *capture = s_current;
    if (!capture)
        return;
    // Other debug and info messages are not collected.
    const bool engineDebug = type == QtDebugMsg && message.startsWith(QLatin1String("Unknown property"));
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg || engineDebug)
        capture->m_messages.append(normalised(message));
    if (capture->m_passOn && capture->m_previousHandler)
        capture->m_previousHandler(type, context, message);
}

} // namespace SkinCheck
