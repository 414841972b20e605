/*
 * Turns the sample language's code into an enum and a locale, and supplies the Chinese sample
 * texts through a QTranslator. loadLanguage() empties the table for English or hands the built-in
 * file to loadTable(), which parses it line by line into a hash from English text to translation.
 * translate() then looks texts up in that hash by the source text alone.
 */
#include "samplelanguage.h"

#include <QFile>
#include <QTextStream>

// The gallery's resources are in a static library: nothing else pulls them in.
static void initGalleryResources()
{
    // The macro works only outside any namespace, so this function has to stay at global scope.
    Q_INIT_RESOURCE(gallery);
}

bool parseSampleLanguage(const QString &code, SampleLanguage *language)
{
    if (code == QLatin1String("zh"))
        *language = SampleLanguage::Chinese;
    else if (code == QLatin1String("en"))
        *language = SampleLanguage::English;
    else
        return false;
    return true;
}

QString sampleLanguageCode(SampleLanguage language)
{
    return language == SampleLanguage::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
}

QLocale sampleLocale(SampleLanguage language)
{
    return language == SampleLanguage::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

SampleTranslator::SampleTranslator(QObject *parent) : QTranslator(parent) { }

bool SampleTranslator::loadTable(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("Cannot read %1: %2.").arg(fileName, file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QHash<QString, QString> texts;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        // For "Camera", a tab and its translation, tab is 6: left(6) is the key and mid(7) the
        // rest, further tabs included.
        const QString source = line.left(tab);
        const QString translation = line.mid(tab + 1);
        QString problem;
        if (tab < 0)
            problem = QStringLiteral("no tab between the English text and its translation");
        else if (source.isEmpty() || translation.isEmpty())
            problem = QStringLiteral("an empty text");
        else if (texts.contains(source))
            problem = QStringLiteral("\"%1\" is translated twice").arg(source);
        if (!problem.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3.").arg(fileName).arg(lineNumber).arg(problem);
            return false;
        }
        texts.insert(source, translation);
    }
    // Replaced only after the last line has passed, so a bad line does not leave half a table.
    m_texts = texts;
    return true;
}

bool SampleTranslator::loadLanguage(SampleLanguage language, QString *error)
{
    if (language == SampleLanguage::English) {
        m_texts.clear();
        return true;
    }
    initGalleryResources();
    return loadTable(QStringLiteral(":/gallery/languages/zh.tsv"), error);
}

QString SampleTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return QString();
    // An unknown text gives a null string, on which Qt asks the next translator.
    return m_texts.value(QString::fromUtf8(sourceText));
}
