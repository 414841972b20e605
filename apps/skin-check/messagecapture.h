#ifndef SKINCHECK_MESSAGECAPTURE_H
#define SKINCHECK_MESSAGECAPTURE_H

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace SkinCheck {

// Collects the messages Qt prints while it lives: warnings and critical
// messages, and the debug lines in which the style sheet engine names a
// property it does not know. Messages are normalised (object addresses
// masked, object names left out, blanks collapsed) so that two runs compare
// equal and what the engine says of every widget a rule reaches is one
// message per class. Captures nest; only the innermost one collects.
class MessageCapture
{
public:
    // `passOn`: also hand every message to the handler that was installed.
    explicit MessageCapture(bool passOn = false);
    ~MessageCapture();

    QStringList messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

    static QString normalised(const QString &message);

private:
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    bool m_passOn;
    QtMessageHandler m_previousHandler;
    MessageCapture *m_outer;
    QStringList m_messages;
};

} // namespace SkinCheck

#endif
