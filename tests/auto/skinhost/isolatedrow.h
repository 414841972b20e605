#ifndef ISOLATEDROW_H
#define ISOLATEDROW_H

// Runs the current data row of a test function again in a child process
// (this test program, given "function:row"), for inputs that once crashed or
// hung the code under test: such a row then fails alone instead of taking
// the whole test program down.
//
//     if (!runsIsolated()) {
//         const QString failure = runRowIsolated();
//         QVERIFY2(failure.isEmpty(), qPrintable(failure));
//         return;
//     }

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtTest/QTest>

inline bool runsIsolated()
{
    return qEnvironmentVariableIsSet("SKINHOST_ISOLATED_ROW");
}

// Empty when the row passed in the child, else how the child ended.
inline QString runRowIsolated(int timeoutMs = 30000)
{
    const QString row = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':')
        + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SKINHOST_ISOLATED_ROW"), row);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList() << row);
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(-1);
        return QStringLiteral("'%1' did not finish within %2 s").arg(row).arg(timeoutMs / 1000);
    }
    const QString output = QString::fromLocal8Bit(child.readAll().right(2000));
    if (child.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("'%1' crashed (%2): %3").arg(row).arg(child.exitCode()).arg(output);
    if (child.exitCode() != 0)
        return QStringLiteral("'%1' failed: %2").arg(row, output);
    return QString();
}

#endif
