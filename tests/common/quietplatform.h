// The offscreen platform warns for every window it cannot raise or resize;
// in tests that show windows this is expected and hides what matters.
// quietplatform::install() drops those warnings and passes every other
// message on to the handler that was installed before.
#ifndef TESTS_QUIETPLATFORM_H
#define TESTS_QUIETPLATFORM_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace quietplatform {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler()(type, context, message);
}

inline void install()
{
    previousHandler() = qInstallMessageHandler(handleMessage);
}

} // namespace quietplatform

#endif
