// What the gallery's widgets look like apart from the skin: the sample
// language (the Chinese table covers every sample text the catalogue asks
// for, a bad table is refused with its line), the fonts (the skin's
// families resolve to the installed CJK font) and the base style's answers.

#include "galleryfonts.h"
#include "gallerystyle.h"
#include "samplelanguage.h"
#include "widgetstates.h"

#include <OxelGUIToolkit/catalogue.h>
#include <OxelGUIToolkit/toolkit.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

// Installed above the sample translator: notes every text the stand-ins
// ask for (not Qt's own classes' texts) and passes it on.
class RecordingTranslator : public QTranslator
{
public:
    // Translators are asked newest first, so this one, installed last, sees each text before the
    // sample translator does. The null string it returns sends Qt on to the next translator. The
    // method is const in QTranslator, which is why the set it fills is mutable.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A context that starts with Q counts as Qt's own, except "QObject": "QLineEdit" is left
        // out, while "QObject", "CTabView" and a null context are recorded.
        const bool qtOwn = context && context[0] == 'Q' && qstrcmp(context, "QObject") != 0;
        if (sourceText && *sourceText && !qtOwn)
            asked.insert(QString::fromUtf8(sourceText));
        return QString();
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator() then returns
    // false without announcing a language change.
    bool isEmpty() const override { return false; }
    mutable QSet<QString> asked;
};

// Walks the model depth first; an invalid parent stands for the root. Children hang from column 0
// by Qt's convention, so going down from that column alone visits each subtree once.
void addModelTexts(const QAbstractItemModel *model, const QModelIndex &parent, QStringList *texts)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            texts->append(index.data().toString());
            if (column == 0)
                addModelTexts(model, index, texts);
        }
    }
}

// Follows submenus recursively, so an entry's own text comes before those of the menu it opens.
void addActionTexts(const QList<QAction *> &actions, QStringList *texts)
{
    for (QAction *action : actions) {
        texts->append(action->text());
        if (action->menu())
            addActionTexts(action->menu()->actions(), texts);
    }
}

// What a widget and its children show as text.
QStringList shownTexts(QWidget *widget)
{
    // findChildren() searches at every depth but leaves out the widget itself, hence the prepend.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    QStringList texts;
    for (QWidget *w : widgets) {
        texts << w->toolTip();
        addActionTexts(w->actions(), &texts);
        // These classes do not derive from one another, so at most one branch applies. The casts
        // after the chain stand on their own, and a widget that matches several of them gives its
        // texts for each; doubles do no harm here.
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->text() << edit->placeholderText();
        else if (auto *edit = qobject_cast<QTextEdit *>(w))
            texts << edit->toPlainText() << edit->placeholderText();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        }
        if (auto *box = qobject_cast<QToolBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        if (auto *tabs = qobject_cast<OxelGUIToolkit::CTabView *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        // A view may have no model set, in which case it adds nothing. Headers are read apart from
        // the cells because rowCount() does not include them.
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (QAbstractItemModel *model = view->model()) {
                addModelTexts(model, QModelIndex(), &texts);
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->headerData(column, Qt::Horizontal).toString();
            }
        }
    }
    // A null QString compares equal to an empty one, so this drops both kinds.
    texts.removeAll(QString());
    return texts;
}

// Words a Chinese user interface keeps in Latin letters: product and
// format names, paths, and the sample files' names.
bool keepsLatin(const QString &word)
{
    // Whole words are compared, with case: "Records" is kept but "Record" is reported, and so is
    // "JPG", although "jpg" is listed.
    static const QStringList kept = {QStringLiteral("IP"),    QStringLiteral("NVR"),    QStringLiteral("IPC"),
                                     QStringLiteral("jpg"),   QStringLiteral("Video"),  QStringLiteral("Snapshots"),
                                     QStringLiteral("Clips"), QStringLiteral("Export"), QStringLiteral("Records"),
                                     QStringLiteral("Camera")};
    return kept.contains(word);
}

// The file name is fixed, so a second call with the same directory replaces the first table. The
// file is closed when the function returns, so the content is on disk before the caller loads it.
// An empty path means it could not be opened.
QString writeTable(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("table.tsv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

} // namespace

class tst_GalleryLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everySampleTextIsChinese();
    void badTable_data();
    void badTable();
    void table();
    void skinFamiliesResolveToCjkFont();
    void defaultFontIsInPixels();
    void baseStyleAnswersAsTheHosts_data();
    void baseStyleAnswersAsTheHosts();
};

// Every text the catalogue asks tr() for has a translation, and nothing
// the widgets show is left in English.
void tst_GalleryLook::everySampleTextIsChinese()
{
    // No check that can leave the function stands between installing the translators and removing
    // them, so a failure cannot carry the Chinese texts or locale into the next test. Results are
    // collected in lists and judged at the end.
    SampleTranslator chinese;
    QString error;
    QVERIFY2(chinese.loadLanguage(SampleLanguage::Chinese, &error), qPrintable(error));
    QVERIFY(!chinese.isEmpty());
    RecordingTranslator recording;
    QCoreApplication::installTranslator(&chinese);
    QCoreApplication::installTranslator(&recording);
    // A default-constructed QLocale is a copy of the current default, kept here to be put back
    // after the loop.
    const QLocale before;
    QLocale::setDefault(sampleLocale(SampleLanguage::Chinese));

    QStringList untranslated;
    QStringList english;
    // Two letters at least, so a single letter such as the X in "X: 10" is not taken for an
    // English word.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QVector<WidgetEntry> entries = widgetCatalogue();
    for (const QString &family : widgetFamilies())
        entries << extraEntries(family);
    for (const WidgetEntry &entry : entries) {
        // A fresh parent for each entry, which deletes its children at the end of the round.
        QWidget parent;
        QWidget *widget = entry.create(&parent);
        parent.resize(800, 600);
        // The hint is enlarged to at least 400 by 240, each side on its own: a hint of 500 by 30
        // becomes 500 by 240. A widget left too small might not paint all its texts.
        widget->resize(widget->sizeHint().expandedTo(QSize(400, 240)));
        // Painted texts are asked for while painting.
        widget->grab();
        for (const QString &text : shownTexts(widget)) {
            // One word that is not kept is enough to report the whole text, so the search stops
            // there and the text is listed once for this visit.
            QRegularExpressionMatchIterator words = word.globalMatch(text);
            while (words.hasNext()) {
                const QString found = words.next().captured();
                if (!keepsLatin(found)) {
                    english << QStringLiteral("%1: \"%2\"").arg(QLatin1String(entry.className), text);
                    break;
                }
            }
        }
    }
    QCoreApplication::removeTranslator(&recording);
    QCoreApplication::removeTranslator(&chinese);
    QLocale::setDefault(before);
    for (const QString &text : recording.asked) {
        // The recording holds source texts without their contexts, so the table is asked with
        // none. This relies on the table answering alike for any context.
        if (chinese.translate(nullptr, text.toUtf8().constData()).isEmpty())
            untranslated << text;
    }
    // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
    untranslated.sort();
    english.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("No Chinese for: ") + untranslated.join(QStringLiteral(" | "))));
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("Shown in English: ") + english.join(QStringLiteral(" | "))));
    // Guards against an empty success: if nothing were recorded, the list of untranslated texts
    // would be empty too.
    QVERIFY(recording.asked.size() > 100);
}

void tst_GalleryLook::badTable_data()
{
    // The expected part of the message begins with the colon and line number that follow the
    // file's path.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mentioned");
    QTest::newRow("no tab") << QByteArray("Save\t\xe4\xbf\x9d\xe5\xad\x98\nCancel\n") << QStringLiteral(":2: no tab");
    QTest::newRow("empty translation") << QByteArray("# comment\n\nSave\t\n") << QStringLiteral(":3: an empty text");
    QTest::newRow("empty source") << QByteArray("\t\xe4\xbf\x9d\xe5\xad\x98\n") << QStringLiteral(":1: an empty text");
    QTest::newRow("twice") << QByteArray("Save\ta\nSave\tb\n") << QStringLiteral(":2: \"Save\" is translated twice");
}

void tst_GalleryLook::badTable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, mentioned);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SampleTranslator translator;
    QString error;
    // A good table is loaded first, so that there is something a refused one could wrongly
    // replace.
    QVERIFY2(translator.loadTable(writeTable(dir, "Save\t\xe4\xbf\x9d\xe5\xad\x98\n"), &error), qPrintable(error));
    // This overwrites the good table's file, so the translation checked below can only come from
    // memory.
    const QString path = writeTable(dir, content);
    QVERIFY(!translator.loadTable(path, &error));
    QVERIFY2(error.startsWith(path) && error.contains(mentioned), qPrintable(error));
    // The table loaded before is kept.
    QCOMPARE(translator.translate("QObject", "Save"), QString::fromUtf8("\xe4\xbf\x9d\xe5\xad\x98"));
    QVERIFY(!translator.loadTable(dir.filePath(QStringLiteral("none.tsv")), &error));
    QVERIFY2(error.contains(QStringLiteral("none.tsv")), qPrintable(error));
    // Still the single "Save" entry after two refusals, one for content and one for a missing
    // file.
    QCOMPARE(translator.size(), 1);
}

// Any context, plural texts translated before %n is filled in, unknown
// texts passed on.
void tst_GalleryLook::table()
{
    SampleTranslator translator;
    QString error;
    QVERIFY2(translator.loadLanguage(SampleLanguage::Chinese, &error), qPrintable(error));
    QCoreApplication::installTranslator(&translator);
    // The translator is given the text with "%n" still in it; Qt puts in the 4 afterwards. The
    // table therefore needs one entry for all counts.
    const QString windows = QObject::tr("%n window(s)", nullptr, 4);
    const QString unknown = QCoreApplication::translate("CTabView", "Not in the table");
    const QString cancel = QCoreApplication::translate("CBaseDialogWithBottom", "Cancel");
    // Removed before the comparisons, because a failing QCOMPARE returns at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(windows, QString::fromUtf8("4 \xe4\xb8\xaa\xe7\xaa\x97\xe5\x8f\xa3"));
    QCOMPARE(unknown, QStringLiteral("Not in the table"));
    QCOMPARE(cancel, QString::fromUtf8("\xe5\x8f\x96\xe6\xb6\x88"));
    // English needs no table, so loading it succeeds and leaves the translator empty, clearing the
    // Chinese entries.
    QVERIFY(translator.loadLanguage(SampleLanguage::English, &error));
    QVERIFY(translator.isEmpty());

    // Starts as English so that the comparison shows that parsing wrote the value.
    SampleLanguage language = SampleLanguage::English;
    QVERIFY(parseSampleLanguage(QStringLiteral("zh"), &language));
    QCOMPARE(language, SampleLanguage::Chinese);
    QVERIFY(!parseSampleLanguage(QStringLiteral("zh_CN"), &language));
    QCOMPARE(sampleLanguageCode(SampleLanguage::English), QStringLiteral("en"));
}

// CI installs fonts-wqy-microhei (scripts/setup-debian.sh).
void tst_GalleryLook::skinFamiliesResolveToCjkFont()
{
    // Must run before the fonts below are made; its result is the family they all have to resolve
    // to.
    const QString cjk = substituteSkinFonts();
    QVERIFY2(!cjk.isEmpty(), "no CJK font installed: install fonts-wqy-microhei");
    for (const QString &family : skinFontFamilies()) {
        QFont font(family);
        font.setPixelSize(12);
        // QFontInfo tells which font was really matched, whereas QFont::family() only repeats the
        // name asked for.
        QCOMPARE(QFontInfo(font).family(), cjk);
        QVERIFY2(QFontMetrics(font).inFont(QChar(0x5173)), qPrintable(family)); // the "off" of the switches
    }
    // The switch pictures name their family as a list.
    QFont listed(QStringLiteral("PingFangSC-Regular, PingFang SC"));
    QCOMPARE(QFontInfo(listed).family(), cjk);
}

void tst_GalleryLook::defaultFontIsInPixels()
{
    const QFont font = galleryDefaultFont();
    QCOMPARE(font.pixelSize(), 12);
    // This is the name asked for, so the check holds whether or not that font is installed.
    QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(scaledFont(font, 1.5).pixelSize(), 18);
    QFont points;
    // A QFont has its size in pixels or in points, and the other reads as -1. Scaling has to keep
    // the unit: 12 pixels become 18, and 10 points become 15.
    points.setPointSizeF(10);
    QCOMPARE(scaledFont(points, 1.5).pointSizeF(), 15.0);
}

void tst_GalleryLook::baseStyleAnswersAsTheHosts_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("focus given by the program") << false;
    QTest::newRow("focus given by keyboard") << true;
}

// Combo pop-ups open below the box as lists; the focus frame is dotted and
// shows only after keyboard use.
void tst_GalleryLook::baseStyleAnswersAsTheHosts()
{
    QFETCH(bool, keyboard);
    GalleryStyle style(QStringLiteral("Fusion"));
    QComboBox combo;
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(&combo);
    // Fusion itself answers 1 for a combo box that is not editable, so the 0 shows that
    // GalleryStyle decides.
    QCOMPARE(style.styleHint(QStyle::SH_ComboBox_Popup, &comboOption, &combo), 0);

    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionFocusRect option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::WindowText, Qt::black);
    // Both rows have the focus; only the keyboard flag differs, so it alone decides whether a
    // frame is drawn.
    option.state = QStyle::State_HasFocus | (keyboard ? QStyle::State_KeyboardFocusChange : QStyle::State_None);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    }
    int black = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, leaving 0 for black and 0xffffff for white.
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            black += pixel == 0;
            other += pixel != 0 && pixel != 0xffffff;
        }
    }
    // The rim of a 20 by 10 picture has 2 x 20 + 2 x 8 = 56 pixels, so a frame of alternate dots
    // has 28.
    QCOMPARE(other, 0); // no blended, blue or grey frame
    // Every other pixel of the 56 on the rim.
    QCOMPARE(black, keyboard ? 28 : 0);
    // A point inside the rim: the primitive must draw a frame and not fill the rectangle.
    QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
}

// Widgets and fonts need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(tst_GalleryLook)
#include "tst_gallerylook.moc"
