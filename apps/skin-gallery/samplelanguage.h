#ifndef GALLERY_SAMPLELANGUAGE_H
#define GALLERY_SAMPLELANGUAGE_H

#include <QHash>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The language of the sample texts the widgets show. The catalogue's texts
// are English in the source (QObject::tr); Chinese is what the host's users
// read.
enum class SampleLanguage { Chinese, English };

// "zh" or "en"; false for anything else.
bool parseSampleLanguage(const QString &code, SampleLanguage *language);
QString sampleLanguageCode(SampleLanguage language);
// The locale of the language (dates, month and day names): China's, or the
// United Kingdom's, whose spelling the English sample texts follow.
QLocale sampleLocale(SampleLanguage language);

// Translates the sample texts by their English source text, whatever the
// context: the same words read the same in every widget. Texts it does not
// know are left to the next translator (they stay English).
class SampleTranslator : public QTranslator
{
    Q_OBJECT
public:
    explicit SampleTranslator(QObject *parent = nullptr);

    // Reads a table of "English<TAB>translation" lines (UTF-8; empty lines
    // and lines starting with '#' are skipped). False, with `error` naming
    // the line, for a line without a tab, with an empty side, or for an
    // English text given twice; the table loaded before is then kept.
    bool loadTable(const QString &fileName, QString *error);
    // The built-in table of a language; English has none (empties it).
    bool loadLanguage(SampleLanguage language, QString *error);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }
    int size() const { return m_texts.size(); }

private:
    QHash<QString, QString> m_texts;
};

#endif
