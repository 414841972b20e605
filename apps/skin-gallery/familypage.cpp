/*
 * Builds the page of one widget family as nested pieces: the page holds a card per catalogue
 * entry, and a card holds a flow of cells, one per state. StateStage decides for each state
 * whether the cell gets a working widget or a picture of one. Failures are written where the
 * content would have been, so one broken state does not cost the rest of the page. The stage is
 * shared by all cards and is told to finish only after the last one is built.
 */
#include "familypage.h"

#include "flowlayout.h"
#include "galleryfonts.h"
#include "pagelabel.h"
#include "statestage.h"
#include "widgetstates.h"

#include <OxelGUIToolkit/catalogue.h>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(palette);
    return leadingLabel(label);
}

// The width limit goes with the wrapping: without it a long message could stretch its cell and
// push the neighbouring states out of the row.
QLabel *errorLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setMaximumWidth(320);
    return leadingLabel(label);
}

// One state: its name over the widget or its snapshot.
QWidget *stateCell(const WidgetEntry &entry, const WidgetState &state, StateStage *stage, QWidget *parent)
{
    auto *cell = new QWidget(parent);
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Asked once and used twice, so the caption's "snapshot" mark and the kind of content below
    // cannot disagree.
    const bool live = StateStage::isLive(state);
    QLabel *caption = captionLabel(live ? state.name : state.name + QStringLiteral(" \u00b7 snapshot"), cell);
    caption->setToolTip(state.description);
    layout->addWidget(caption);

    QString error;
    // Stays null when the live widget cannot be made or the picture comes back null; the text in
    // `error` then takes its place.
    QWidget *content = nullptr;
    if (live) {
        content = StateStage::createLive(entry, state, cell, &error);
    } else {
        const QPixmap picture = stage->snapshot(entry, state, &error);
        if (!picture.isNull()) {
            // The picture gets the same tool tip as the caption. A live widget is left without one
            // here, so its own behaviour is not altered.
            auto *label = new QLabel(cell);
            label->setPixmap(picture);
            label->setToolTip(state.description);
            content = label;
        }
    }
    // The alignment keeps the content at its preferred size in the top leading corner; without it
    // the layout would stretch a widget to the width of the caption.
    layout->addWidget(content ? content : errorLabel(error, cell), 0, Qt::AlignLeading | Qt::AlignTop);
    layout->addStretch();
    return cell;
}

QWidget *entryCard(const WidgetEntry &entry, bool plainQt, StateStage *stage, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);

    QString title = plainQt ? QLatin1String(entry.className)
                            : QStringLiteral("OxelGUIToolkit::%1").arg(QLatin1String(entry.className));
    // The variant may be null. For class "CPushButton" and variant "flat" the title reads
    // "OxelGUIToolkit::CPushButton  (flat)".
    if (entry.variant)
        title += QStringLiteral("  (%1)").arg(QLatin1String(entry.variant));
    auto *heading = leadingLabel(new QLabel(title, card));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    if (plainQt)
        layout->addWidget(
            captionLabel(QStringLiteral("A plain Qt class that this family's style sheets style too."), card));
    const QString note = lookNote(entry);
    if (!note.isEmpty()) {
        QLabel *noteLabel = captionLabel(QStringLiteral("The skin's own look. ") + note, card);
        noteLabel->setObjectName(QStringLiteral("galleryLookNote"));
        // Replaces the grey that captionLabel() has just set, so the note stands out from ordinary
        // captions.
        QPalette palette = noteLabel->palette();
        palette.setColor(QPalette::WindowText, QColor(0x8a, 0x5a, 0x00));
        noteLabel->setPalette(palette);
        noteLabel->setWordWrap(true);
        layout->addWidget(noteLabel);
    }

    auto *states = new QWidget(card);
    auto *flow = new FlowLayout(states, 16);
    QString planError;
    // widgetStates() runs once, before the first pass, and may fill planError; the states it
    // returns are shown even then.
    for (const WidgetState &state : widgetStates(entry, &planError))
        flow->addWidget(stateCell(entry, state, stage, states));
    if (!planError.isEmpty()) {
        // Within this block the local name hides the errorLabel() function, so the label is made
        // with captionLabel().
        QLabel *errorLabel = captionLabel(planError, card);
        errorLabel->setObjectName(QStringLiteral("galleryStatePlanError"));
        layout->addWidget(errorLabel);
        // The text is passed as an argument, not as the format, so percent signs in it are printed
        // as they are.
        qWarning("%s", qPrintable(planError));
    }
    // Added after the error, which therefore appears above the states it concerns.
    layout->addWidget(states);
    return card;
}

} // namespace

QWidget *createFamilyPage(const QString &family, StateStage *stage)
{
    // Has no parent yet, so the caller must take ownership. The stage must not be null: finish()
    // is called on it even when there are no entries.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("galleryFamilyPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    const QVector<WidgetEntry> entries = widgetEntries(family);
    // Plain Qt classes are kept in a list of their own; they are not part of the number in the
    // summary, and they follow the toolkit's cards.
    const QVector<WidgetEntry> extras = extraEntries(family);

    auto *title = leadingLabel(new QLabel(family, page));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(scaledFont(font, 1.5));
    layout->addWidget(title);
    QLabel *summary = captionLabel(
        QStringLiteral("%1 toolkit classes. States marked \"snapshot\" were rendered with the pointer over the "
                       "widget, with keyboard focus, with the mouse button held or with the pop-up open.")
            .arg(entries.size()),
        page);
    summary->setWordWrap(true);
    layout->addWidget(summary);

    // An unknown family still gives a page, with this message in place of the toolkit cards.
    if (entries.isEmpty())
        layout->addWidget(errorLabel(QStringLiteral("The widget catalogue has no family \"%1\".").arg(family), page));
    for (const WidgetEntry &entry : entries)
        layout->addWidget(entryCard(entry, false, stage, page));
    for (const WidgetEntry &entry : extras)
        layout->addWidget(entryCard(entry, true, stage, page));
    layout->addStretch();
    // Must stay behind both loops, since each card may still ask the stage for snapshots.
    stage->finish();
    return page;
}
