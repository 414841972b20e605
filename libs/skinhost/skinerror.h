#ifndef CLIENTFRAMEWORK_SKINERROR_H
#define CLIENTFRAMEWORK_SKINERROR_H

#include <QtCore/QString>

namespace clientframework {

// The outcome of a skin host operation: no error, or a code a program can
// branch on together with a message a person can act on.
class SkinError
{
public:
    enum Code {
        NoError,
        // Finding and reading candidates
        PluginTreeNotFound,
        NotALibrary,
        NotARegularFile,
        FileUnreadable,
        WrongArchitecture,
        TruncatedLibrary,
        NotAQtPlugin,
        DebugBuild,
        IncompatibleQtVersion,
        // Selecting and loading
        KeyNotFound,
        AmbiguousKey,
        AlreadyLoaded,
        LoadFailed,
        NoSkinInterface,
        KeyMismatch,
        SkinDeclined,
        NotLoaded,
        StillMapped,
        ResourcesInUse,
        // Vetting in a child process
        CrashedWhileLoading,
        LoadTimedOut,
        VettingFailed,
        // Style sheets
        InvalidOrder,
        StyleSheetNotFound,
        StyleSheetUnreadable,
        NoApplication,
        NoWidget,
        AlreadyApplied,
        NotApplied,
        StyleSheetReplaced
    };

    SkinError() : m_code(NoError) { }
    SkinError(Code code, const QString &message) : m_code(code), m_message(message) { }

    bool isError() const { return m_code != NoError; }
    Code code() const { return m_code; }
    QString errorString() const { return m_message; }

private:
    Code m_code;
    QString m_message;
};

} // namespace clientframework

#endif
