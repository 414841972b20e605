// Source trees made to hang or mislead the checker and the hot reload:
// named pipes and devices where files belong, links out of the tree and in
// loops, references that climb out of the resource root. Each runs in a
// child process with a time limit, so a hang fails the row instead of
// stopping the test run, and must end with its finding and exit status.
// And output paths made to turn the tools' writes against the files they
// read or against files elsewhere: links planted where skin-check and
// skin-artwork write, outputs over or inside the checked tree.

#include "fixturetree.h"

#include <skindirectorywatcher.h>
#include <skinfiles.h>

#include <QtCore/QDirIterator>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The same limit is passed to each wait that can hang: the checker or hot-reload child, the CMake
// runs, the listing of pictures and the tools that write output. Failure messages print it in
// seconds, 30000 / 1000 = 30.
const int timeLimit = 30000; // ms; the whole check of a small tree takes about one second

// The switch with which this executable starts itself again: hostileTree() passes it with the
// tree's path, and main() looks for it before QTest sees the arguments. Both sides use this
// constant, so they cannot drift apart.
const char watchOnceOption[] = "--watch-once";

// What the child prints and how it ends.
struct Run
{
    // False when the time limit ran out, and also when the program could not be started. Look at
    // it before `status`, which means something only for a child that ended by itself.
    bool finished = false;
    int status = -1;
    QString output;
};

// Starts the program, waits for at most timeLimit and returns what it printed and how it ended. It
// does not judge the result: a hang, a crash or a non-zero status comes back in Run, and the
// calling test decides.
Run runChild(const QString &program, const QStringList &arguments)
{
    Run run;
    QProcess process;
    // Has to be set before start(). With both channels merged, a finding is found in `output`
    // whether the child prints it to the standard output or to the error channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeLimit);
    if (!run.finished) {
        // kill() only asks for the end; the second wait lets the child really go before the
        // QProcess is destroyed. What it printed before it hung can still be read below and goes
        // into the failure message.
        process.kill();
        process.waitForFinished();
    }
    // exitCode() means nothing after a crash, so a crash becomes -1. No row expects -1, so a
    // crashed child cannot pass for one that ended with status 1 because of a finding.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The child for hot-reload rows: one application of the tree's sheets, its
// findings on the standard output; exit status 1 when one is an error.
int watchOnce(int argc, char **argv)
{
    // Style sheets and QLabel need a QApplication, which only this child creates; the test process
    // itself runs on a QCoreApplication. argv[2] is there because main() comes here only with
    // exactly three arguments.
    QApplication app(argc, argv);
    SkinCheck::SkinDirectoryWatcher watcher;
    QString error;
    // A refused folder ends with 2. The hot-reload rows all expect 1, so a tree that was never
    // applied fails its row even if the message happened to hold the expected text.
    if (!watcher.setSkinDirectory(QString::fromLocal8Bit(argv[2]), &error)) {
        std::printf("%s\n", qPrintable(error));
        return 2;
    }
    // A widget the sheets reach, drawn: Qt loads images only for those.
    QLabel label(QStringLiteral("probe"));
    // Given a size so that there is an area to paint when the label is grabbed.
    label.resize(40, 40);
    watcher.start();
    // Renders the label into a pixmap without showing a window. This comes after start(), so that
    // the sheets are in use when it is painted, and before issues(), so that what painting brings
    // up is in the list. No event loop runs here: what would arrive only later is not reported.
    label.grab();
    bool failed = false;
    for (const SkinCheck::Finding &finding : watcher.issues()) {
        std::printf("%s\n", qPrintable(finding.toString()));
        failed = failed || finding.severity == SkinCheck::Severity::Error;
    }
    return failed ? 1 : 0;
}

// Makes the parent folders, then the pipe; false if either fails, as mkfifo does when the path
// exists already. Nothing in these tests opens the pipe for writing, so a tool that opens it for
// reading in the ordinary way waits until the time limit ends it.
bool makeFifo(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Makes a symbolic link at `link`, parent folders included; false if something is there already.
// The target is stored as given: a relative one counts from the link's own folder, and it need not
// exist yet, which the loop of sheet links relies on.
bool makeLink(const QString &target, const QString &link)
{
    return QDir().mkpath(QFileInfo(link).absolutePath()) && QFile::link(target, link);
}

// An empty file made and removed by the bytes of its name: Qt can neither
// name nor list (and so not remove) one whose name is not UTF-8.
class ByteNamedFile
{
public:
    // The path goes to the C library as raw bytes, past Qt's conversion of names. The folder must
    // exist, since fopen makes none. A constructor cannot return failure, so the caller has to ask
    // isMade(), for instance on a file system that refuses such names.
    explicit ByteNamedFile(const QByteArray &path) : m_path(path)
    {
        FILE *file = std::fopen(path.constData(), "wb");
        m_made = file && std::fclose(file) == 0;
    }
    // Runs whether or not the file was made; removing a file that is not there merely fails. The
    // object must go before the QTemporaryDir around it, or the folder is not empty when Qt tries
    // to remove it.
    ~ByteNamedFile() { std::remove(m_path.constData()); }
    bool isMade() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made = false;
};

QByteArray imageRule(const QString &target)
{
    return "QLabel {\n  image: url(" + target.toUtf8() + ");\n}";
}

// Every regular file below `dir` with its bytes, links not followed: what
// a refused write must leave as it was.
QMap<QString, QByteArray> filesBelow(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden brings in names with a leading dot, and System brings in links whose target is
    // missing. Without FollowSymlinks a linked folder is not entered, so a file is listed under
    // its real path only. Do not call this on a tree that holds a pipe: opening it would wait for
    // a writer.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!it.fileInfo().isSymLink() && file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    }
    return files;
}

// The first picture skin-artwork draws for the family.
QString firstPicture(const QString &family)
{
    // Returns the first line of the --list output, or an empty string if nothing was printed.
    // hostileOutput() puts it below out/ to plant a link exactly where the generator will write a
    // picture.
    QProcess list;
    list.start(QStringLiteral(SKIN_ARTWORK_EXECUTABLE),
               QStringList() << QStringLiteral("--list") << QStringLiteral("--family") << family);
    list.waitForFinished(timeLimit);
    return QString::fromUtf8(list.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

} // namespace

// Each _data slot fills the table for the slot it is named after. The tests make their trees in a
// fresh temporary folder per row, so rows do not depend on one another or on their order; the
// member below is the one thing shared, between build() and hostileTree().
class tst_HostileInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostileTree_data();
    void hostileTree();
    void takesWhatTheBuildTakes();
    void resourceListRefusesNamesItCannotHold_data();
    void resourceListRefusesNamesItCannotHold();
    void hostileOutput_data();
    void hostileOutput();

private:
    // Builds the tree of one row at `tree`, with `outside` a folder beside it.
    bool build(const QString &kind, const QString &tree, const QString &outside);

    // A member and not a local of build(), because the file must still be there while the child
    // runs. It stays null for kinds that need no such name, and hostileTree() resets it at the end
    // of a row.
    QScopedPointer<ByteNamedFile> m_byteNamed; // of the row that runs
};

// Starts from a sound sheet and image; the branch for `kind` then plants the hostile part or
// replaces the sheet's text, and the common files are written last. `made` gathers the results,
// and once it is false the && chains skip the remaining steps. False means the row has no valid
// tree to test.
bool tst_HostileInputs::build(const QString &kind, const QString &tree, const QString &outside)
{
    // Asking for the path of an empty name gives the image folder with its closing slash, so names
    // are appended directly. `sheetDir` below comes from absolutePath() of a made-up sheet and has
    // no closing slash, so there a '/' is added.
    const QString imageDir = QDir(tree).filePath(FixtureTree::imagePath(QString()));
    const QString sheetDir = QFileInfo(QDir(tree).filePath(FixtureTree::sheetPath(QStringLiteral("x")))).absolutePath();
    // The default sheet names dot.png, which is written at the end, so it is not itself a cause
    // for a finding. Branches that test the sheet replace it or append to it.
    QByteArray sheet = imageRule(QStringLiteral(":/") + FixtureTree::imageName(QStringLiteral("dot.png")));
    bool made = QDir().mkpath(outside);

    if (kind == QLatin1String("sheet linked to a pipe")) {
        made = made && makeFifo(outside + QStringLiteral("/pipe"))
            && makeLink(outside + QStringLiteral("/pipe"), sheetDir + QStringLiteral("/Pipe.qss"));
    } else if (kind == QLatin1String("sheet that is a pipe")) {
        made = made && makeFifo(sheetDir + QStringLiteral("/Pipe.qss"));
    } else if (kind == QLatin1String("image that is a pipe")) {
        made = made && makeFifo(imageDir + QStringLiteral("Pipe.png"));
    } else if (kind == QLatin1String("url naming a pipe")) {
        // The pipe lies outside the tree, so a walk over the tree's files does not meet it; only
        // following the sheet's url leads there.
        made = made && makeFifo(outside + QStringLiteral("/pipe.png"));
        sheet = imageRule(outside + QStringLiteral("/pipe.png"));
    } else if (kind == QLatin1String("url naming a link to a pipe")) {
        made = made && makeFifo(outside + QStringLiteral("/pipe"))
            && makeLink(outside + QStringLiteral("/pipe"), outside + QStringLiteral("/link.png"));
        sheet = imageRule(outside + QStringLiteral("/link.png"));
    } else if (kind == QLatin1String("url naming a device")) {
        // Opening this device succeeds at once, unlike a pipe, but reading it never comes to an
        // end: it gives zero bytes for as long as one reads.
        sheet = imageRule(QStringLiteral("/dev/zero"));
    } else if (kind == QLatin1String("url climbing out of the tree")) {
        // The picture really exists: with the tree at <dir>/tree, the path tree/../outside/dot.png
        // is <dir>/outside/dot.png. A lookup that simply joined the url to the tree's path would
        // find it and report nothing.
        sheet = imageRule(QStringLiteral(":/../outside/dot.png"));
        made = made && FixtureTree::write(outside, {{QStringLiteral("dot.png"), FixtureTree::png(Qt::red)}});
    } else if (kind == QLatin1String("url through a folder link")) {
        made = made && FixtureTree::write(outside, {{QStringLiteral("dot.png"), FixtureTree::png(Qt::red)}})
            && makeLink(outside, imageDir + QStringLiteral("Out"));
        sheet = imageRule(QStringLiteral(":/") + FixtureTree::imageName(QStringLiteral("Out/dot.png")));
    } else if (kind == QLatin1String("folder link out of the tree")) {
        // The file behind the link is not a picture, so a checker that followed the link would
        // complain about broken.png. The row lists that name as text that must be absent.
        made = made && FixtureTree::write(outside, {{QStringLiteral("broken.png"), QByteArray("not a picture")}})
            && makeLink(outside, QDir(tree).filePath(QStringLiteral("images/OxelGUIToolkit/Share")));
    } else if (kind == QLatin1String("loop of sheet links")) {
        // The targets are bare names, so they resolve within the sheet folder: Loop1.qss leads to
        // Loop2.qss and back. The first link is made while its target does not exist yet.
        made = made && makeLink(QStringLiteral("Loop2.qss"), sheetDir + QStringLiteral("/Loop1.qss"))
            && makeLink(QStringLiteral("Loop1.qss"), sheetDir + QStringLiteral("/Loop2.qss"));
    } else if (kind == QLatin1String("folder linked to itself")) {
        // "." is the folder that holds the link, so Loop/Loop/Loop and so on names the same folder
        // at any depth. A walk that follows links would go round in it.
        made = made && makeLink(QStringLiteral("."), imageDir + QStringLiteral("Loop"));
    } else if (kind == QLatin1String("hidden and backup files")) {
        // Both files hold the misspelt selector "QLable", which would be reported if either were
        // read; the row wants that word absent. hostileOutput() also builds its tree with this
        // kind.
        made = made
            && FixtureTree::write(
                   tree,
                   {{FixtureTree::sheetPath(QStringLiteral(".Draft.qss")), QByteArray("QLable {\n}")},
                    {FixtureTree::sheetPath(QStringLiteral("Fixture.qss~")), QByteArray("QLable {\n}")}});
    } else if (kind == QLatin1String("image named with ';'")) {
        made = made
            && FixtureTree::write(tree,
                                  {{FixtureTree::imagePath(QStringLiteral("a;b.png")), FixtureTree::png(Qt::red)}});
    } else if (kind == QLatin1String("image named with a backslash")) {
        made = made
            && FixtureTree::write(tree,
                                  {{FixtureTree::imagePath(QStringLiteral("a\\b.png")), FixtureTree::png(Qt::red)}});
    } else if (kind == QLatin1String("image named in Latin-1")) {
        // ByteNamedFile makes no folders, and the common files that would create this one are
        // written only at the end.
        made = made && QDir().mkpath(imageDir);
        m_byteNamed.reset(new ByteNamedFile(QFile::encodeName(imageDir) + "caf\xe9.png"));
        made = made && m_byteNamed->isMade();
    } else if (kind == QLatin1String("string not closed")) {
        sheet = "QLabel {\n  font-family: \"Microsoft YaHei;\n  color: #333333;\n}";
    } else if (kind == QLatin1String("qproperty the labels lack")) {
        sheet = "QLabel {\n  qproperty-fooBar: 1;\n}";
    } else if (kind == QLatin1String("negative minimum width")) {
        sheet = "QLabel {\n  min-width: -5px;\n}";
    } else if (kind == QLatin1String("sheet in UTF-16")) {
        const QString text = QString::fromUtf8(sheet);
        // FF FE is the mark of little-endian UTF-16, and utf16() gives units in the host's byte
        // order, so the two agree on a little-endian host. Each unit takes two bytes, hence size()
        // * 2; for plain ASCII text every second byte is then NUL, which the finding mentions.
        sheet = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    } else if (kind == QLatin1String("comment not closed")) {
        sheet += "\n/* the rest\nQPushButton {\n  color: #333333;\n}";
    } else if (kind == QLatin1String("selector nested 10 000 deep")) {
        // As many brackets close as open, so the row is about the depth of nesting and not about a
        // bracket left open.
        sheet += "\nQLabel" + QByteArray(10000, '[') + QByteArray(10000, ']') + " {\n  color: #333333;\n}";
    } else {
        // A kind that a row names but no branch knows fails the row at QVERIFY(build(...)),
        // instead of testing a plain tree under a wrong name.
        return false;
    }
    // A sheet the host joins after the one under test: what Qt's engine
    // loses of the joined text is then lost without a message.
    made = made
        && FixtureTree::write(tree,
                              {{FixtureTree::sheetPath(QStringLiteral("Zeta.qss")),
                                QByteArray("QPushButton {\n  color: #333333;\n}")}});
    QMap<QString, QByteArray> files;
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), sheet);
    files.insert(FixtureTree::imagePath(QStringLiteral("dot.png")), FixtureTree::png(Qt::red));
    return made && FixtureTree::write(tree, files);
}

void tst_HostileInputs::hostileTree_data()
{
    // `kind` has to match a string in build() letter for letter. `finding` need only occur
    // somewhere in the output, so rows may give just the beginning of a message, while `status`
    // must be equal.
    QTest::addColumn<bool>("hotReload"); // the watcher instead of skin-check --source
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("finding"); // %1: the folder beside the tree
    QTest::addColumn<QString>("absent");  // must not be in the output

    const QString fixtureImages = QStringLiteral("OxelGUIToolkit/Fixture/Images/Fixture/");
    const auto row = [](bool hotReload, const char *kind, int status, const QString &finding,
                        const QString &absent = QString()) {
        // The prefix keeps row names distinct where both modes use one kind: "url naming a pipe"
        // and "hot reload: url naming a pipe".
        QTest::newRow(qPrintable(QLatin1String(hotReload ? "hot reload: " : "") + QLatin1String(kind)))
            << hotReload << QString::fromLatin1(kind) << status << finding << absent;
    };

    row(false, "sheet linked to a pipe", 1,
        "Pipe.qss: error: a link: the library's build follows no link and leaves it out");
    row(false, "sheet that is a pipe", 1, "Pipe.qss: error: a named pipe (FIFO), not a regular file; not read");
    row(false, "image that is a pipe", 1,
        fixtureImages + "Pipe.png: error: a named pipe (FIFO), not a regular file; not read");
    row(false, "url naming a pipe", 1, "Fixture.qss:2: error: url(%1/pipe.png) names a named pipe (FIFO)");
    row(false, "url naming a link to a pipe", 1, "Fixture.qss:2: error: url(%1/link.png) names a named pipe (FIFO)");
    row(false, "url naming a device", 1, "Fixture.qss:2: error: url(/dev/zero) names a device");
    row(false, "url climbing out of the tree", 1,
        "Fixture.qss:2: error: url(:/../outside/dot.png) climbs above the resource root with '..'; the library cannot "
        "resolve it");
    // The text stops before the link's path, so the row does not depend on how the tool prints
    // that path.
    row(false, "url through a folder link", 1, "Out/dot.png (below the link ");
    row(false, "folder link out of the tree", 1,
        "OxelGUIToolkit/Share: error: a link: the library's build follows no link", "broken.png");
    row(false, "loop of sheet links", 1, "Loop1.qss: error: a link: the library's build follows no link");
    row(false, "folder linked to itself", 1,
        fixtureImages + "Loop: error: a link: the library's build follows no link");
    // The only row that ends with 0: a file left out is a warning, and warnings alone do not make
    // the check fail.
    row(false, "hidden and backup files", 0, ".Draft.qss: warning: a hidden file: the library's build leaves it out",
        "QLable");
    row(true, "sheet that is a pipe", 1, "Pipe.qss: error: a named pipe (FIFO), not a regular file; not read");
    row(true, "sheet linked to a pipe", 1, "Pipe.qss: error: a link: the library's build leaves it out");
    row(true, "url naming a pipe", 1, "Fixture.qss:2: error: url(%1/pipe.png) names a named pipe (FIFO)");
    row(true, "url through a folder link", 1, "Out/dot.png (below the link ");
    // Names the library's resource list cannot hold; Qt's listing skips a
    // name that is not UTF-8 without a word.
    row(false, "image named with ';'", 1,
        fixtureImages + "a;b.png: error: a name with ';', which the library's resource list cannot hold");
    row(false, "image named with a backslash", 1,
        fixtureImages + "a\\b.png: error: a name with '\\', which the library's resource list cannot hold");
    // The doubled backslash makes this the four characters \xe9 in the output, not the byte
    // itself. That also lets the line survive runChild(), which decodes the output as UTF-8.
    row(false, "image named in Latin-1", 1, fixtureImages + "caf\\xe9.png: error: a name that is not UTF-8 text");
    row(true, "image named in Latin-1", 1, fixtureImages + "caf\\xe9.png: error: a name that is not UTF-8 text");
    // Qt's engine drops the declaration without a word.
    row(false, "string not closed", 1,
        "Fixture.qss:2: error: the string opened with \" is not closed on this line; Qt's engine drops this "
        "declaration and the next one (color)");
    row(true, "string not closed", 1, "Fixture.qss:2: error: the string opened with \" is not closed on this line");
    // Qt says it of every label, skin-check's own probe included; no check
    // explains the second.
    row(false, "qproperty the labels lack", 1, "Fixture.qss:2: error: ", "skinCheckProbe");
    row(false, "negative minimum width", 1,
        "Fixture.qss:2: error: Qt's engine: QWidget::setMinimumSize: ", "skinCheckProbe");
    // Qt's engine drops the sheet, and the one joined after it, without a
    // word; skin-check flags it, and so must the hot reload.
    row(false, "sheet in UTF-16", 1,
        "Fixture.qss: error: Qt's engine silently loses what follows the sheet: a rule appended after its end has no "
        "effect (it is not UTF-8 text: it holds NUL bytes, as UTF-16 does)");
    row(true, "sheet in UTF-16", 1, "Fixture.qss: error: Qt's engine silently loses what follows the sheet");
    row(true, "comment not closed", 1,
        "Fixture.qss: error: Qt's engine silently loses what follows the sheet: a rule appended after its end has no "
        "effect (the comment opened on line 4 is never closed)");
    row(true, "selector nested 10 000 deep", 1, "Fixture.qss: error: Qt's engine ");
}

void tst_HostileInputs::hostileTree()
{
    QFETCH(bool, hotReload);
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, finding);
    QFETCH(QString, absent);

    QTemporaryDir dir;
    // Gone before the folder, which Qt could not empty with it.
    const auto removeByteNamed = qScopeGuard([this] { m_byteNamed.reset(); });
    QVERIFY(dir.isValid());
    const QString tree = dir.filePath(QStringLiteral("tree"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    // Must come after the scope guard above: build() may create the byte-named file, and the guard
    // also removes it when this or a later check leaves the function early.
    QVERIFY(build(kind, tree, outside));

    // The hot-reload child is this same executable, which main() sends to watchOnce(). Both kinds
    // of child get the tree's absolute path, so the working directory does not matter.
    const Run run = hotReload
        ? runChild(QCoreApplication::applicationFilePath(), QStringList() << QLatin1String(watchOnceOption) << tree)
        : runChild(QStringLiteral(SKIN_CHECK_EXECUTABLE), QStringList() << QStringLiteral("--source") << tree);
    QVERIFY2(
        run.finished,
        qPrintable(QStringLiteral("did not finish within %1 s: it hangs\n%2").arg(timeLimit / 1000).arg(run.output)));
    // arg() warns when the text has no place marker, so it is called only where there is one. With
    // the folder at /tmp/t/outside, "url(%1/pipe.png)" becomes "url(/tmp/t/outside/pipe.png)".
    const QString expected = finding.contains(QLatin1String("%1")) ? finding.arg(outside) : finding;
    QVERIFY2(run.output.contains(expected),
             qPrintable(QStringLiteral("expected \"%1\" in:\n%2").arg(expected, run.output)));
    if (!absent.isEmpty())
        QVERIFY2(!run.output.contains(absent), qPrintable(run.output));
    // Compared last, so a row with both the wrong text and the wrong status fails on the text, and
    // its message then shows the whole output.
    QCOMPARE(run.status, status);
}

void tst_HostileInputs::takesWhatTheBuildTakes()
{
    // The checker's idea of the skin's files and the list script's (which
    // the library is built from) must be the same, links, hidden files and
    // leftovers included.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath(QStringLiteral("top"));
    const QString tree = top + QStringLiteral("/skins/neutral");
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString images = tree + QLatin1Char('/') + FixtureTree::imagePath(QString());
    QMap<QString, QByteArray> files;
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), imageRule(QStringLiteral(":/x.png")));
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss~")), QByteArray());
    // Of these, dot.png, sub/ok.png and notes.txt are to be taken, and with Fixture.qss they are
    // the whole list. The others are hidden names, one of them a folder, or leftovers of editors
    // and backups.
    for (const char *name : {"dot.png", ".hidden.png", "dot.png~", "#dot.png#", "dot.png.swp", "dot.bak", "sub/ok.png",
                             ".git/object", "notes.txt"})
        files.insert(FixtureTree::imagePath(QLatin1String(name)), FixtureTree::png(Qt::red));
    QVERIFY(FixtureTree::write(tree, files));
    QVERIFY(FixtureTree::write(outside, {{QStringLiteral("far.png"), FixtureTree::png(Qt::blue)}}));
    // Three links at different places: to a picture beside it, to a folder from within the image
    // folder, and to a folder from the top of images/. Their targets are sound, so only being
    // links can keep them out.
    QVERIFY(makeLink(images + QStringLiteral("dot.png"), images + QStringLiteral("link.png")));
    QVERIFY(makeLink(outside, images + QStringLiteral("Linked")));
    QVERIFY(makeLink(outside, tree + QStringLiteral("/images/Root")));
    const QString lists = top + QStringLiteral("/lists");

    // CMake needs the -D definitions before -P, or the script does not see them.
    const Run run = runChild(QStringLiteral(CMAKE_EXECUTABLE),
                             QStringList()
                                 << QStringLiteral("-DSKIN_DIR=") + tree << QStringLiteral("-DOUTPUT_DIR=") + lists
                                 << QStringLiteral("-P") << QStringLiteral(RESOURCE_LIST_SCRIPT));
    QVERIFY2(run.finished && run.status == 0, qPrintable(run.output));
    QStringList listed;
    for (const char *collection : {"images", "stylesheets"}) {
        QFile qrc(lists + QLatin1Char('/') + QLatin1String(collection) + QStringLiteral(".qrc"));
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        // The alias is the file's path inside the resource, so that is what is compared, not the
        // path on disk.
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("alias=\"([^\"]*)\"")).globalMatch(QString::fromUtf8(qrc.readAll()));
        while (it.hasNext())
            listed.append(it.next().captured(1));
    }
    listed.sort();

    const SkinCheck::SkinFiles skin = SkinCheck::SkinFiles::fromDirectory(tree);
    QStringList taken;
    // mid(2) drops the leading ":/", so that ":/a/dot.png" compares as "a/dot.png". Both lists are
    // sorted because the two listings may differ in order; duplicates stay in, so a file taken
    // twice shows as a difference.
    for (const QString &path : skin.sheets() + skin.images() + skin.otherFiles())
        taken.append(skin.resourcePath(path).mid(2));
    taken.sort();
    QCOMPARE(taken, listed);
    // The comparison above would also hold if files were dropped without being recorded; this
    // count makes sure that what was left out is reported. The folder .git counts once, not once
    // for each file in it.
    QCOMPARE(skin.leftOut().size(), 10); // 2 links to folders, 1 to a file, .git, .hidden.png, 5 leftovers
}

void tst_HostileInputs::resourceListRefusesNamesItCannotHold_data()
{
    // Bytes and not a QString, because the Latin-1 name has no QString that would turn back into
    // the same bytes.
    QTest::addColumn<QByteArray>("name"); // of an image, as bytes
    QTest::addColumn<QString>("said");    // how the error names it, after the image folder

    QTest::newRow("';'") << QByteArray("a;b.png") << "a;b.png: a name with ';'";
    QTest::newRow("backslash") << QByteArray("a\\b.png") << "a/b.png (a '\\' shown as '/'): a name with '\\'";
    // The byte that is not UTF-8 reads as U+FFFD here.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.png")
                             << QString::fromUtf8("caf\xef\xbf\xbd.png: a name that is not UTF-8");
}

// The list script stops, naming the file, and leaves the lists as they were,
// instead of writing a list of files that are not there.
void tst_HostileInputs::resourceListRefusesNamesItCannotHold()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, said);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString top = dir.filePath(QStringLiteral("top"));
    const QString tree = top + QStringLiteral("/skins/neutral");
    // Apart from the one bad name the tree is sound, so that name is the only reason for the
    // script to stop.
    QMap<QString, QByteArray> files;
    files.insert(FixtureTree::sheetPath(QStringLiteral("Fixture.qss")), imageRule(QStringLiteral(":/x.png")));
    files.insert(FixtureTree::imagePath(QStringLiteral("dot.png")), FixtureTree::png(Qt::red));
    QVERIFY(FixtureTree::write(tree, files));
    const QString lists = top + QStringLiteral("/lists");
    // An old image list with known text stands ready, but no style sheet list. After the run the
    // first must be unchanged and the second still missing, which shows that the script stopped
    // before writing either.
    QVERIFY(FixtureTree::write(lists, {{QStringLiteral("images.qrc"), QByteArray("as it was")}}));
    // Declared after `dir` and therefore destroyed before it, so the folder can be emptied. The
    // image folder exists by now because dot.png was written into it.
    const ByteNamedFile image(QFile::encodeName(tree + QLatin1Char('/') + FixtureTree::imagePath(QString())) + name);
    QVERIFY(image.isMade());

    const Run run = runChild(QStringLiteral(CMAKE_EXECUTABLE),
                             QStringList()
                                 << QStringLiteral("-DSKIN_DIR=") + tree << QStringLiteral("-DOUTPUT_DIR=") + lists
                                 << QStringLiteral("-P") << QStringLiteral(RESOURCE_LIST_SCRIPT));
    QVERIFY(run.finished);
    QVERIFY2(run.status != 0, qPrintable(run.output));
    // CMake breaks its message into lines.
    const QString expected = QStringLiteral("skins/neutral/") + FixtureTree::imagePath(said);
    // simplified() turns each run of spaces and line breaks into one space, so a message broken
    // over lines matches again. The expected text must itself hold only single spaces.
    QVERIFY2(run.output.simplified().contains(expected),
             qPrintable(QStringLiteral("expected \"%1\" in:\n%2").arg(expected, run.output)));
    QFile qrc(lists + QStringLiteral("/images.qrc"));
    QVERIFY(qrc.open(QIODevice::ReadOnly));
    QCOMPARE(qrc.readAll(), QByteArray("as it was"));
    QVERIFY(!QFileInfo::exists(lists + QStringLiteral("/stylesheets.qrc")));
}

void tst_HostileInputs::hostileOutput_data()
{
    // Paths relative to a scratch folder holding a source tree, tree/ (one
    // sheet, one image), and outside/ with a notes file and a folder.
    QTest::addColumn<QString>("tool"); // "check" or "artwork"
    QTest::addColumn<QStringList>("arguments");
    // Both parts are relative to the scratch folder, and an empty string means no link.
    // "out>tree/stylesheets" makes out a link to the sheet folder.
    QTest::addColumn<QString>("link"); // "path>target": a link made first; %1 in path: a picture of Radio
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const auto row = [](const char *name, const char *tool, const QStringList &arguments, const QString &link,
                        int status, const char *message) {
        QTest::newRow(name) << QString::fromLatin1(tool) << arguments << link << status << QString::fromLatin1(message);
    };
    const QString sheet = QStringLiteral("tree/") + FixtureTree::sheetPath(QStringLiteral("Fixture.qss"));
    const QString image = QStringLiteral("tree/") + FixtureTree::imagePath(QStringLiteral("dot.png"));
    const QStringList radio{QStringLiteral("--out"), QStringLiteral("out"), QStringLiteral("--family"),
                            QStringLiteral("Radio")};
    const QStringList source{QStringLiteral("--source"), QStringLiteral("tree")};

    row("check: -o over a checked sheet", "check", source + QStringList{QStringLiteral("-o"), sheet}, QString(), 2,
        "lies in the checked");
    row("check: -o elsewhere in the checked tree", "check",
        source + QStringList{QStringLiteral("-o"), QStringLiteral("tree/report.txt")}, QString(), 2,
        "lies in the checked");
    row("check: -o over the allow-list", "check",
        source
            + QStringList{QStringLiteral("--allow"), QStringLiteral("outside/notes.txt"), QStringLiteral("-o"),
                          QStringLiteral("outside/notes.txt")},
        QString(), 2, "is the checked list");
    row("check: -o through a link", "check", source + QStringList{QStringLiteral("-o"), QStringLiteral("report.txt")},
        QStringLiteral("report.txt>outside/notes.txt"), 2, "is a link");
    // Through the link the output would land on a checked sheet, and the expected message is about
    // that place, not about the link as in the row above.
    row("check: -o a link to a checked sheet", "check",
        source + QStringList{QStringLiteral("-o"), QStringLiteral("report.txt")}, QStringLiteral("report.txt>") + sheet,
        2, "lies in the checked");
    row("check: --write-host-images over a checked image", "check",
        source + QStringList{QStringLiteral("--write-host-images"), image}, QString(), 2, "lies in the checked");
    row("artwork: --out a link to the image root", "artwork", radio, QStringLiteral("out>tree/images/OxelGUIToolkit"),
        2, "lies in a collection's tree");
    row("artwork: --out a link into the style sheets", "artwork", radio, QStringLiteral("out>tree/stylesheets"), 2,
        "lies in the source tree");
    // From here on the expected status is 1 and no longer 2: the generator is given a usable
    // output path and meets the link at a picture, at a folder on the way or at the contact sheet.
    row("artwork: a link at a picture's path", "artwork", radio, QStringLiteral("out/%1>outside/notes.txt"), 1,
        "is a link");
    row("artwork: a linked folder on the way", "artwork", radio,
        QStringLiteral("out/OxelGUIToolkit/Radio>outside/folder"), 1, "is a link");
    row("artwork: the contact sheet through a link", "artwork",
        QStringList{QStringLiteral("--contact-sheet"), QStringLiteral("sheet.png"), QStringLiteral("--family"),
                    QStringLiteral("Radio")},
        QStringLiteral("sheet.png>outside/notes.txt"), 1, "is a link");
}

void tst_HostileInputs::hostileOutput()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, link);
    QFETCH(int, status);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This kind brings only a warning in a check, so a failing status here comes from the refused
    // output and not from an error in the tree.
    QVERIFY(build(QStringLiteral("hidden and backup files"), dir.filePath(QStringLiteral("tree")),
                  dir.filePath(QStringLiteral("outside"))));
    QVERIFY(FixtureTree::write(dir.path(),
                               {{QStringLiteral("outside/notes.txt"), QByteArray("my notes\n")},
                                {QStringLiteral("outside/folder/keep.txt"), QByteArray("keep\n")}}));
    if (!link.isEmpty()) {
        QString path = link.section(QLatin1Char('>'), 0, 0);
        if (path.contains(QLatin1String("%1")))
            path = path.arg(firstPicture(QStringLiteral("Radio")));
        // makeLink() takes the target first, while the row writes the path first. Both are made
        // absolute, so a link inside out/ does not resolve its target from there.
        QVERIFY(makeLink(dir.filePath(link.section(QLatin1Char('>'), 1)), dir.filePath(path)));
    }
    // Taken once the link is in place and before the tool starts, so any difference later is the
    // tool's doing.
    const QMap<QString, QByteArray> before = filesBelow(dir.path());

    QProcess process;
    // The rows give relative paths such as "tree" and "out", so the tool has to run in the scratch
    // folder. runChild() sets no working directory, which is why the process is started here
    // directly.
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The generator draws with the neutral skin's palette.
    const QStringList withPalette = tool == QLatin1String("check")
        ? arguments
        : arguments + QStringList{QStringLiteral("--palette"), QStringLiteral(SKIN_RESOURCES_DIR "/palette.json")};
    process.start(QLatin1String(tool == QLatin1String("check") ? SKIN_CHECK_EXECUTABLE : SKIN_ARTWORK_EXECUTABLE),
                  withPalette);
    QVERIFY2(process.waitForFinished(timeLimit), "did not finish");
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(output.contains(message), qPrintable(QStringLiteral("expected \"%1\" in:\n%2").arg(message, output)));
    QCOMPARE(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, status);
    // What was there is as it was; only new files may have been added.
    const QMap<QString, QByteArray> after = filesBelow(dir.path());
    // For a file that has gone, value() gives an empty array. The files written here all have
    // content, so a deleted file fails as well as a changed one.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" was changed")));
    QStringList added;
    for (const QString &path : after.keys()) {
        if (!before.contains(path))
            added << path;
    }
    // A new file below out/ is allowed, but tree/report.txt is not. filesBelow() does not enter
    // links, so a file written through a linked folder appears under its real path in tree/ or
    // outside/ and is caught.
    for (const QString &path : added) {
        QVERIFY2(!path.startsWith(dir.filePath(QStringLiteral("tree/")))
                     && !path.startsWith(dir.filePath(QStringLiteral("outside/"))),
                 qPrintable(path + QStringLiteral(" was written")));
    }
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, because a process may have only one and
    // watchOnce() creates its own QApplication. Other arguments, such as the name of a single
    // test, go on to QTest.
    if (argc == 3 && qstrcmp(argv[1], watchOnceOption) == 0)
        return watchOnce(argc, argv);
    QCoreApplication app(argc, argv);
    tst_HostileInputs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostileinputs.moc"
