/*
 * Builds a fixed table of sample widgets: each entry joins a family, a class name, a state plan
 * and a factory that makes the widget under a given parent, with sample content where it needs
 * some. The table is filled once, on the first call of widgetCatalogue(), and is constant from
 * then on; filling it creates no widget, as that waits until a caller runs an entry's factory. The
 * helpers at the top supply sizes, glyphs, models and records with constant values.
 * widgetEntries() and findWidgetEntry() search the same table, the first handing out copies and
 * the second a pointer into it.
 */
#include "catalogue.h"

#include "toolkit.h"
#include "images_p.h"

#include <QCheckBox>
#include <QActionGroup>
#include <QGraphicsScene>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace OxelGUIToolkit {
namespace {

// Views and containers get room for their content (a few rows and
// columns, a page under the tabs).
template <typename T> T *roomy(T *view, int width = 420, int height = 240)
{
    // A minimum, not a fixed size, so a layout may still enlarge the view. The pointer comes back
    // with its own type, which lets a factory wrap the construction and go on calling the class's
    // own methods: roomy(new CTableView(p), 560) yields a CTableView of at least 560 by 240.
    view->setMinimumSize(width, height);
    return view;
}

// Windows of the catalogue are shown inside their parent.
template <typename T> T *embedded(T *widget)
{
    // Qt::Widget replaces the whole set of window flags, so a menu or dialog loses its window type
    // and becomes an ordinary child. This works only with a parent: without one Qt still makes the
    // widget a window of its own. Changing the flags can also hide a widget, so the factories do
    // it straight after construction, before anything is shown.
    widget->setWindowFlags(Qt::Widget);
    return widget;
}

// A small white glyph for the tools of the dark play-window bar.
QIcon toolGlyph(int kind)
{
    // The coordinates below are written for these 16 by 16 pixels and do not scale with the
    // pixmap.
    QPixmap pixmap(16, 16);
    // A new pixmap starts with undefined content, so it must be cleared before the strokes are
    // drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.2));
    // The numbers are the ones the CPlayWndToolBar entry passes. The close cross is the default
    // branch, so its 4 has no case of its own, and a new glyph needs its case added before the
    // default.
    switch (kind) {
    case 0: // snapshot
        painter.drawRoundedRect(QRectF(2, 4, 12, 9), 1.5, 1.5);
        painter.drawEllipse(QPointF(8, 8.5), 2.5, 2.5);
        break;
    case 1: // record
        // The brush fills the disc while the white pen still draws its rim; the other glyphs set
        // no brush and stay outlines.
        painter.setBrush(QColor(0xf5, 0x25, 0x2c));
        painter.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        break;
    case 2: // digital zoom
        painter.drawEllipse(QPointF(7, 7), 4, 4);
        painter.drawLine(QPointF(10, 10), QPointF(14, 14));
        break;
    case 3: // audio
        painter.drawPolygon(
            QPolygonF({QPointF(2, 6), QPointF(5, 6), QPointF(9, 3), QPointF(9, 13), QPointF(5, 10), QPointF(2, 10)}));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -60 degrees and sweeping 120 gives the right-hand side of the ellipse, a
        // sound wave bulging away from the loudspeaker drawn to its left.
        painter.drawArc(QRectF(8, 4, 6, 8), -60 * 16, 120 * 16);
        break;
    default: // close
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    return QIcon(pixmap);
}

// A camera picture to print: a dim scene with a lit floor and a time stamp.
QPixmap sampleSnapshot(const QSize &size)
{
    // The pixmap needs no clearing first, because the gradient is painted over its whole
    // rectangle.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x2b, 0x3a, 0x4a));
    sky.setColorAt(0.6, QColor(0x4d, 0x5d, 0x6b));
    sky.setColorAt(1, QColor(0x7a, 0x80, 0x78));
    painter.fillRect(pixmap.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    // Floor and block are both placed from this line. For the 320 by 180 picture of the print
    // dialog it lies at y = 108: the floor narrows from the full width at the bottom to x = 128 to
    // 192 there, and the block covers x = 40 to 104 and y = 48 to 108, so it stands on the
    // horizon.
    const int horizon = size.height() * 3 / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5e, 0x63, 0x5c));
    painter.drawPolygon(QPolygon({QPoint(0, size.height()), QPoint(size.width() * 2 / 5, horizon),
                                  QPoint(size.width() * 3 / 5, horizon), QPoint(size.width(), size.height())}));
    painter.setBrush(QColor(0x9a, 0xa5, 0xae));
    painter.drawRect(QRect(size.width() / 8, horizon - size.height() / 3, size.width() / 5, size.height() / 3));
    // The shapes were drawn without a pen. Text is drawn with the pen, so without this line the
    // time stamp would not appear.
    painter.setPen(Qt::white);
    // The stamp is a literal and not formatted from sampleTime(), so whoever changes one moment
    // has to change the other. Its margins and height are in fixed pixels and do not follow the
    // picture size.
    painter.drawText(QRect(8, 6, size.width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("2024-05-21 10:15:00"));
    return pixmap;
}

// Flat list of made-up devices in four columns. The owner becomes the model's parent, because a Qt
// view does not take ownership of the model it is given; the factories pass the view itself, so
// the two are deleted together. With rows = 0 the model has its column titles and nothing else,
// which is all a lone header needs.
QStandardItemModel *deviceModel(QObject *owner, int rows, bool checkable)
{
    auto *model = new QStandardItemModel(owner);
    model->setHorizontalHeaderLabels(
        {QObject::tr("Name"), QObject::tr("IP address"), QObject::tr("Type"), QObject::tr("Status")});
    const char *types[] = {"IP camera", "NVR", "Encoder", "Access controller"};
    // The values follow from the row number, so each run gives the same table. Row 4, for example,
    // is "Camera 05" with an address ending in 104, of type "IP camera" (4 % 4 = 0), and offline
    // (4 % 5 = 4). The largest model in use has 128 rows and ends at 227; beyond 156 rows the last
    // number would pass 255.
    for (int row = 0; row < rows; ++row) {
        // Two is the least number of digits, filled with zeros: row 0 gives "Camera 01", and row
        // 127 still gives the full "Camera 128".
        auto *name = new QStandardItem(QObject::tr("Camera %1").arg(row + 1, 2, 10, QLatin1Char('0')));
        name->setCheckable(checkable);
        name->setCheckState(row % 3 == 0 ? Qt::Checked : Qt::Unchecked);
        model->appendRow({name, new QStandardItem(QStringLiteral("192.168.1.%1").arg(100 + row)),
                          new QStandardItem(QObject::tr(types[row % 4])),
                          new QStandardItem(row % 5 == 4 ? QObject::tr("Offline") : QObject::tr("Online"))});
    }
    return model;
}

// Two-level tree of sites and their cameras. As with the flat list, the owner is the model's
// parent and has to outlive its use.
QStandardItemModel *deviceTree(QObject *owner)
{
    auto *model = new QStandardItemModel(owner);
    model->setHorizontalHeaderLabels({QObject::tr("Device"), QObject::tr("Channels")});
    const char *sites[] = {"Head office", "Warehouse", "Shop 12"};
    for (int s = 0; s < 3; ++s) {
        auto *site = new QStandardItem(QObject::tr(sites[s]));
        site->setCheckable(true);
        // The sites get 3, 4 and 5 cameras, numbered from 1 again in each site. The same 3 + s is
        // written into the site's second column below, so the two expressions must change
        // together.
        for (int c = 0; c < 3 + s; ++c) {
            auto *camera = new QStandardItem(QObject::tr("Camera %1").arg(c + 1));
            camera->setCheckable(true);
            site->appendRow({camera, new QStandardItem(QStringLiteral("1"))});
        }
        model->appendRow({site, new QStandardItem(QString::number(3 + s))});
    }
    return model;
}

// Numbered from 1 and padded as in deviceModel(): a count of 4 gives "Camera 01" to "Camera 04",
// and a count of 0 an empty list.
QStringList cameraNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QObject::tr("Camera %1").arg(i + 1, 2, 10, QLatin1Char('0')));
    return names;
}

// The time the time sliders show: fixed, so that pictures of them agree
// from one run to the next (the sample snapshots are of this moment too).
QDateTime sampleTime()
{
    return QDateTime(QDate(2024, 5, 21), QTime(10, 15, 0));
}

// Twelve recorded spans for one channel, one starting in each hour from six hours before the given
// moment to five hours after it. They come in ascending order, and they do not overlap, since the
// longest lasts 50 minutes.
QVector<RecordSpan> sampleRecords(const QDateTime &around, int channel)
{
    QVector<RecordSpan> records;
    for (int i = -6; i < 6; ++i) {
        // Each channel starts ten minutes later than the one before, so the rows of a
        // multi-channel chart differ. Around 10:15, the first span of channel 0 begins at 04:15
        // and that of channel 2 at 04:35.
        const QDateTime begin = around.addSecs(i * 3600 + channel * 600);
        // The length cycles through 30, 40 and 50 minutes with the channel, so channel 3 is back
        // at 30. The colour depends on the hour offset: the spans at -4, 0 and 4 are red and the
        // other nine green. The remainder of a negative offset is zero or negative in C++, which
        // the comparison with 0 handles.
        records.append({begin, begin.addSecs(1800 + (channel % 3) * 600),
                        i % 4 == 0 ? QColor(0xf5, 0x25, 0x2c) : QColor(0x2f, 0xb4, 0x4a)});
    }
    return records;
}

// Shared by both CMultiChartView entries, so that the normal and the simplified form show the same
// data and differ only in the one setting.
QWidget *multiChart(QWidget *parent, bool simplified)
{
    auto *view = new CMultiChartView(parent);
    if (simplified)
        view->setSimplified(true);
    view->setChannels(cameraNames(4));
    // The time has to be set before the loop below, because the records are laid out around the
    // time read back from the view. The loop's limit must also match the four channels named
    // above.
    view->setCurrentTime(sampleTime());
    for (int i = 0; i < 4; ++i)
        view->setRecords(i, sampleRecords(view->currentTime(), i));
    return view;
}

// The order of the calls is the order of the entries, and findWidgetEntry() returns the first
// match. Where a class is added twice, the plain entry therefore has to stand before its variant.
QVector<WidgetEntry> buildCatalogue()
{
    QVector<WidgetEntry> c;
    // Appends one entry. The arguments are not in the order of the fields: the state plan is
    // written third in a call but stored last, after the variant. Without a variant that field
    // stays null. The plan is a mere name at this point and nothing in the catalogue interprets
    // it. The factories capture nothing, so they can safely be kept after this function returns.
    const auto add = [&c](const char *family, const char *name, const char *statePlan,
                          std::function<QWidget *(QWidget *)> create, const char *variant = nullptr) {
        c.append(WidgetEntry{family, name, create, variant, statePlan});
    };

    // Buttons
    add("Buttons", "CPushButton", "button", [](QWidget *p) { return new CPushButton(QObject::tr("Refresh"), p); });
    add("Buttons", "CCommandButton", "button", [](QWidget *p) { return new CCommandButton(QObject::tr("Save"), p); });
    add("Buttons", "CSecondaryButton", "button",
        [](QWidget *p) { return new CSecondaryButton(QObject::tr("Cancel"), p); });
    add("Buttons", "CIconToolButton", "button",
        [](QWidget *p) { return new CIconToolButton(skinIcon("Icon", "Add.png"), QObject::tr("Add device"), p); });
    add("Buttons", "CToolPushButton", "button",
        [](QWidget *p) { return new CToolPushButton(QObject::tr("Export"), p); });
    add("Buttons", "CHyperlinkButton", "button",
        [](QWidget *p) { return new CHyperlinkButton(QObject::tr("Forgot password?"), p); });
    add("Buttons", "CDelayButton", "button", [](QWidget *p) {
        auto *b = new CDelayButton(p);
        b->setText(QObject::tr("Step"));
        b->setAutoRepeat(true);
        return b;
    });
    add("Buttons", "CToolButton", "button", [](QWidget *p) {
        auto *b = new CToolButton(p);
        b->setText(QObject::tr("Settings"));
        return b;
    });

    // Frames
    add("Frames", "CFrame", "still", [](QWidget *p) {
        auto *f = new CFrame(p);
        f->setFixedSize(240, 16);
        return f;
    });
    add("Frames", "CTitleLabel", "stillOrDisabled",
        [](QWidget *p) { return new CTitleLabel(QObject::tr("Device management"), p); });
    add("Frames", "CTitleWidget", "still", [](QWidget *p) {
        auto *t = new CTitleWidget(p);
        t->setTitle(QObject::tr("Device management"));
        return t;
    });
    // Playback is the one action given sub-entries, the same two that the CSideMenuActionWrapTip
    // entry lists. The icons are null, so the actions carry text only.
    add("Frames", "CSideMenu", "sideMenu", [](QWidget *p) {
        auto *m = new CSideMenu(p);
        m->addAction(QIcon(), QObject::tr("Live view"));
        m->addAction(QIcon(), QObject::tr("Playback"), {QObject::tr("By time"), QObject::tr("By event")});
        m->addAction(QIcon(), QObject::tr("Devices"));
        m->addAction(QIcon(), QObject::tr("Events"));
        m->addAction(QIcon(), QObject::tr("Settings"));
        m->setMinimumHeight(320);
        return m;
    });
    add("Frames", "CSideMenuAction", "hoverable",
        [](QWidget *p) { return new CSideMenuAction(QIcon(), QObject::tr("Playback"), p); });
    add("Frames", "CSideMenuActionWrapTip", "still", [](QWidget *p) {
        auto *t = new CSideMenuActionWrapTip(p);
        t->setTitle(QObject::tr("Playback"));
        t->setEntries({QObject::tr("By time"), QObject::tr("By event")});
        return t;
    });
    add("Frames", "CSelectCutNum", "selectCutNum", [](QWidget *p) { return new CSelectCutNum(p); });
    add("Frames", "CDragableToolButton", "dragableToolButton", [](QWidget *p) {
        auto *b = new CDragableToolButton(p);
        b->setLayoutName(QStringLiteral("Cut_2_4"));
        return b;
    });
    add("Frames", "CAddCustomLayoutWidget", "addCustomLayoutWidget",
        [](QWidget *p) { return new CAddCustomLayoutWidget(p); });

    // ComboBoxes
    add("ComboBoxes", "CComboBox", "comboBox", [](QWidget *p) {
        auto *b = new CComboBox(p);
        b->addItems({QObject::tr("Main stream"), QObject::tr("Sub stream"), QObject::tr("Third stream")});
        return b;
    });
    add("ComboBoxes", "CPathComboBox", "comboBox", [](QWidget *p) {
        auto *b = new CPathComboBox(p);
        b->addItems({QStringLiteral("D:/Video/Snapshots"), QStringLiteral("D:/Video/Clips")});
        return b;
    });
    add("ComboBoxes", "CStatusPathComboBox", "statusComboBox", [](QWidget *p) {
        auto *b = new CStatusPathComboBox(p);
        b->setPath(QStringLiteral("D:/Video/Export"));
        b->setStatus(ValidationStatus::Valid);
        return b;
    });
    add("ComboBoxes", "CScheduleComBoBox", "comboBox", [](QWidget *p) {
        auto *b = new CScheduleComBoBox(p);
        b->addItems({QObject::tr("All day"), QObject::tr("Weekdays"), QObject::tr("Custom")});
        return b;
    });
    add("ComboBoxes", "C3ComboBox", "comboBox", [](QWidget *p) {
        auto *b = new C3ComboBox(p);
        b->addItems({QObject::tr("1080P"), QObject::tr("720P"), QObject::tr("D1")});
        return b;
    });
    add("ComboBoxes", "C3PathComboBox", "comboBox", [](QWidget *p) {
        auto *b = new C3PathComboBox(p);
        b->addItem(QStringLiteral("D:/Video/Records"));
        return b;
    });
    add("ComboBoxes", "CYearMonthDayEdit", "comboBox", [](QWidget *p) { return new CYearMonthDayEdit(p); });
    add("ComboBoxes", "CDateTimeEdit", "dateTimeEdit", [](QWidget *p) { return new CDateTimeEdit(p); });
    add("ComboBoxes", "CSpinBox", "statusSpinBox", [](QWidget *p) {
        auto *b = new CSpinBox(p);
        b->setRange(1, 64);
        b->setValue(16);
        return b;
    });
    // Steps of 0.5 from 0.5 to 16.0 make 32 values. Starting at 1.0, a single step down reaches
    // the lower bound, while the upper one is 30 steps away.
    add("ComboBoxes", "CDoubleSpinBox", "boundedSpinBox", [](QWidget *p) {
        auto *b = new CDoubleSpinBox(p);
        b->setRange(0.5, 16.0);
        b->setSingleStep(0.5);
        b->setValue(1.0);
        b->setSuffix(QStringLiteral(" x"));
        return b;
    });
    add("ComboBoxes", "CDateEdit", "spinBox", [](QWidget *p) { return new CDateEdit(p); });
    add("ComboBoxes", "CTimeEdit", "spinBox", [](QWidget *p) { return new CTimeEdit(p); });
    // The height allows 32 pixels for each of six rows and 2 more, 194 in all. The six is the row
    // count handed to deviceModel(), so both have to change together.
    add("ComboBoxes", "C3ListView", "listRows", [](QWidget *p) {
        auto *v = new C3ListView(p);
        v->setModel(deviceModel(v, 6, false));
        v->setFixedSize(200, 6 * 32 + 2);
        return v;
    });

    // Edits
    add("Edits", "CLineEdit", "textInputWithMenu", [](QWidget *p) {
        auto *e = new CLineEdit(p);
        e->setPlaceholderText(QObject::tr("Device name"));
        return e;
    });
    // The status is set by hand and chosen to suit the text: 300 is more than the 255 that one
    // part of an IPv4 address can hold. Whoever edits the text should keep the two in agreement.
    add("Edits", "CStatusLineEdit", "statusEdit", [](QWidget *p) {
        auto *e = new CStatusLineEdit(p);
        e->setText(QStringLiteral("192.168.1.300"));
        e->setStatus(ValidationStatus::Invalid);
        return e;
    });
    // The edit is made the validator's parent because setValidator() in Qt does not take
    // ownership. 8000 lies within 1 to 65535, which agrees with the Valid status set by hand. The
    // placeholder shows only once the text is cleared.
    add("Edits", "ValidateStatusEdit", "statusEdit", [](QWidget *p) {
        auto *e = new ValidateStatusEdit(p);
        e->setPlaceholderText(QObject::tr("Port (1-65535)"));
        e->setValidator(new QIntValidator(1, 65535, e));
        e->setText(QStringLiteral("8000"));
        e->setStatus(ValidationStatus::Valid);
        return e;
    });
    add("Edits", "CFancyLineEdit", "fadingTextInput", [](QWidget *p) {
        auto *e = new CFancyLineEdit(p);
        e->setText(QObject::tr("Front door"));
        return e;
    });
    add("Edits", "CTextEdit", "textInputWithMenu", [](QWidget *p) {
        auto *e = new CTextEdit(p);
        e->setPlainText(QObject::tr("Maintenance window: Sunday 02:00 to 04:00."));
        e->setFixedSize(280, 96);
        return e;
    });
    add("Edits", "CSearchLineEdit", "searchLineEdit", [](QWidget *p) {
        auto *e = new CSearchLineEdit(p);
        e->setPlaceholderText(QObject::tr("Search devices"));
        return e;
    });

    // CheckBoxes
    add("CheckBoxes", "CCheckBox", "checkBox", [](QWidget *p) {
        auto *b = new CCheckBox(QObject::tr("Remember password"), p);
        b->setChecked(true);
        return b;
    });
    add("CheckBoxes", "CSwitchBox", "switch", [](QWidget *p) {
        auto *b = new CSwitchBox(p);
        b->setChecked(true);
        return b;
    });
    add("CheckBoxes", "CMiddleSwitchBox", "switch", [](QWidget *p) { return new CMiddleSwitchBox(p); });

    // Menus
    add("Menus", "CMenu", "menu", [](QWidget *p) {
        // The flags are changed before the menu is filled, so that it is shown in place like any
        // child and not as a pop-up.
        auto *m = embedded(new CMenu(p));
        m->addAction(QObject::tr("Open in new window"));
        m->addAction(QObject::tr("Snapshot"));
        CMenu *stream = m->addSubMenu(QObject::tr("Stream"));
        // An action group is exclusive by default, so choosing one stream clears the other. As a
        // child of the submenu it is deleted along with it.
        auto *group = new QActionGroup(stream);
        for (const QString &name : {QObject::tr("Main stream"), QObject::tr("Sub stream")}) {
            QAction *a = stream->addAction(name);
            a->setCheckable(true);
            a->setActionGroup(group);
        }
        // first() needs a group that is not empty, so this has to follow the loop that adds the
        // two streams.
        group->actions().first()->setChecked(true);
        m->addSeparator();
        QAction *disabled = m->addAction(QObject::tr("Two-way audio"));
        disabled->setEnabled(false);
        CRightIconActionRow::addTo(m, QObject::tr("Favourite view 1"), skinIcon("Icon", "Delete.png"));
        return m;
    });
    add("Menus", "CMenuBar", "menuBar", [](QWidget *p) {
        auto *b = new CMenuBar(p);
        // Builds one menu of the bar. An empty string in the list stands for a separator: File
        // gets three actions, with a separator between "Export clips" and "Exit". The bar is the
        // menu's parent and so deletes it. The menu is returned for entries that a list of titles
        // cannot express.
        const auto menu = [b](const QString &title, const QStringList &entries) -> CMenu * {
            auto *m = new CMenu(title, b);
            for (const QString &entry : entries) {
                if (entry.isEmpty())
                    m->addSeparator();
                else
                    m->addAction(entry);
            }
            b->addMenu(m);
            return m;
        };
        menu(QObject::tr("File"),
             {QObject::tr("Open recording"), QObject::tr("Export clips"), QString(), QObject::tr("Exit")});
        // View needs the returned pointer, since its tool bar action is checkable and the list can
        // hold only plain titles. What is added below therefore comes after the two listed
        // entries.
        CMenu *view = menu(QObject::tr("View"), {QObject::tr("Full screen"), QObject::tr("Window division")});
        QAction *toolBar = view->addAction(QObject::tr("Tool bar"));
        toolBar->setCheckable(true);
        toolBar->setChecked(true);
        view->addSeparator();
        view->addAction(QObject::tr("Event list"));
        menu(QObject::tr("Tools"), {QObject::tr("Device search"), QObject::tr("Schedule templates")});
        menu(QObject::tr("Help"), {QObject::tr("User manual"), QString(), QObject::tr("About")});
        return b;
    });
    add("Menus", "CAction", "action", [](QWidget *p) {
        auto *m = embedded(new CAction(p));
        m->addOption(QObject::tr("Continuous"), true);
        m->addOption(QObject::tr("Motion detection"), true);
        m->addOption(QObject::tr("Alarm input"));
        return m;
    });
    add("Menus", "CRightIconActionRow", "rightIconActionRow", [](QWidget *p) {
        return new CRightIconActionRow(QObject::tr("Favourite view 1"), skinIcon("Icon", "Delete.png"), p);
    });
    add("Menus", "CToolLabelForStatus", "still",
        [](QWidget *p) { return new CToolLabelForStatus(QObject::tr("Recording"), p); });
    add("Menus", "CToolLabel", "still", [](QWidget *p) { return new CToolLabel(QObject::tr("Device offline"), p); });
    add("Menus", "CToolLabelNormal", "still",
        [](QWidget *p) { return new CToolLabelNormal(QObject::tr("3 of 4 cameras online"), p); });

    // ItemViews
    add("ItemViews", "CAbstractItemView", "itemView", [](QWidget *p) {
        auto *v = roomy(new CAbstractItemView(p));
        v->setModel(deviceModel(v, 8, true));
        return v;
    });
    add("ItemViews", "CListView", "itemView", [](QWidget *p) {
        auto *v = roomy(new CListView(p));
        v->setModel(deviceModel(v, 8, false));
        return v;
    });
    // A header alone shows no rows, so the model is made with none and supplies just the four
    // column titles.
    add("ItemViews", "CHeaderView", "headerView", [](QWidget *p) {
        auto *h = new CHeaderView(Qt::Horizontal, p);
        h->setModel(deviceModel(h, 0, false));
        h->setCheckable(true);
        h->setSortIndicatorShown(true);
        // Every title with room for the sort glyph, in whatever font.
        h->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Whatever the contents leave of the 480 pixels or more goes to the last column, so the
        // header has no empty end.
        h->setStretchLastSection(true);
        h->setMinimumWidth(480);
        return h;
    });
    add("ItemViews", "CTableView", "itemView", [](QWidget *p) {
        auto *v = roomy(new CTableView(p), 560);
        // The model comes before the column width: a Qt header has no sections until it has a
        // model, and sizing one that does not exist has no effect.
        v->setModel(deviceModel(v, 12, true));
        v->header()->resizeSection(0, 160);
        v->header()->setCheckable(true);
        v->setSortingEnabled(true);
        return v;
    });
    add("ItemViews", "CTreeView", "tree", [](QWidget *p) {
        auto *v = roomy(new CTreeView(p));
        v->setModel(deviceTree(v));
        v->header()->resizeSection(0, 260);
        // Depth 0 opens the top-level items, so the three sites and their twelve cameras are
        // visible at once. The tree has only two levels, so this shows as much as the expandAll()
        // of the next entry. Both act on items already present and must follow setModel().
        v->expandToDepth(0);
        return v;
    });
    add("ItemViews", "CTreeTableView", "tree", [](QWidget *p) {
        auto *v = roomy(new CTreeTableView(p));
        v->setModel(deviceTree(v));
        v->header()->resizeSection(0, 260);
        v->headerView()->setCheckable(true);
        v->expandAll();
        return v;
    });
    add("ItemViews", "CHeaderShowWidget", "headerShowWidget", [](QWidget *p) {
        auto *w = new CHeaderShowWidget(p);
        // The two lists run in parallel, one flag per column: the single false belongs to "Type".
        // A column added to one list needs its place in the other.
        w->setColumns({QObject::tr("Name"), QObject::tr("IP address"), QObject::tr("Type"), QObject::tr("Status")},
                      {true, true, false, true});
        return w;
    });
    add("ItemViews", "CBlankPage", "still", [](QWidget *p) { return new CBlankPage(p); });

    // PagedTable
    add("PagedTable", "CMultiPageTableView", "pagedTable", [](QWidget *p) {
        auto *v = roomy(new CMultiPageTableView(p), 640, 360);
        v->setModel(deviceModel(v, 128, false));
        return v;
    });

    // Bars
    add("Bars", "CScrollArea", "scrollArea", [](QWidget *p) {
        auto *a = new CScrollArea(p);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        for (const QString &name : cameraNames(20))
            layout->addWidget(new QLabel(name, content));
        a->setWidget(content);
        a->setFixedSize(240, 160);
        return a;
    });
    add("Bars", "CProgressBar", "progressBar", [](QWidget *p) {
        auto *b = new CProgressBar(p);
        b->setValue(50);
        b->setMinimumWidth(240);
        return b;
    });
    // The numbers select the cases of toolGlyph(); audio goes in through addExtendedTool(), the
    // other four through addTool().
    add("Bars", "CPlayWndToolBar", "playWndToolBar", [](QWidget *p) {
        auto *b = new CPlayWndToolBar(p);
        b->addTool(QObject::tr("Snapshot"), toolGlyph(0));
        b->addTool(QObject::tr("Record"), toolGlyph(1));
        b->addTool(QObject::tr("Digital zoom"), toolGlyph(2));
        b->addExtendedTool(QObject::tr("Audio"), toolGlyph(3));
        b->addTool(QObject::tr("Close"), toolGlyph(4));
        return b;
    });
    // In a Qt scroll bar the handle takes the page step's share of range plus page step, here 20
    // of 120, or a sixth of the groove. The two stepped scroll bars below use the same numbers.
    add("Bars", "CScrollBar", "scrollBar", [](QWidget *p) {
        auto *b = new CScrollBar(Qt::Vertical, p);
        b->setRange(0, 100);
        b->setPageStep(20);
        b->setFixedHeight(160);
        return b;
    });
    add("Bars", "CComplexHorScrollBar", "steppedScrollBar", [](QWidget *p) {
        auto *b = new CComplexHorScrollBar(p);
        b->setRange(0, 100);
        b->setPageStep(20);
        b->setFixedWidth(240);
        return b;
    });
    add("Bars", "CComplexVerScrollBar", "steppedScrollBar", [](QWidget *p) {
        auto *b = new CComplexVerScrollBar(p);
        b->setRange(0, 100);
        b->setPageStep(20);
        b->setFixedHeight(160);
        return b;
    });

    // Tabs
    add("Tabs", "CTabView", "tabView", [](QWidget *p) {
        auto *t = new CTabView(p);
        t->addTab(QObject::tr("Live view"));
        t->addTab(QObject::tr("Playback"));
        t->addTab(QObject::tr("Camera 01"));
        return t;
    });
    add("Tabs", "CTabWidget", "tabWidget", [](QWidget *p) {
        auto *t = roomy(new CTabWidget(p), 420, 160);
        t->addTab(new QLabel(QObject::tr("Network settings"), t), QObject::tr("Network"));
        t->addTab(new QLabel(QObject::tr("Storage settings"), t), QObject::tr("Storage"));
        t->addTab(new QLabel(QObject::tr("User accounts"), t), QObject::tr("Users"));
        return t;
    });
    add("Tabs", "CTabBar", "tabBar", [](QWidget *p) {
        auto *t = new CTabBar(p);
        t->addTab(QObject::tr("Basic"));
        t->addTab(QObject::tr("Video"));
        t->addTab(QObject::tr("Events"));
        return t;
    });
    add("Tabs", "CToolBox", "toolBox", [](QWidget *p) {
        auto *t = roomy(new CToolBox(p), 240, 200);
        t->addItem(new QLabel(QObject::tr("4 cameras"), t), QObject::tr("Cameras"));
        t->addItem(new QLabel(QObject::tr("2 encoders"), t), QObject::tr("Encoders"));
        return t;
    });
    add("Tabs", "CCustomToolBox", "customToolBox", [](QWidget *p) {
        auto *t = new CCustomToolBox(p);
        t->addItem(new QLabel(QObject::tr("Brightness, contrast, saturation")), QObject::tr("Image"));
        t->addItem(new QLabel(QObject::tr("Resolution, frame rate, bit rate")), QObject::tr("Encoding"));
        t->setMinimumHeight(200);
        return t;
    });
    add("Tabs", "CToolBoxButton", "pressable", [](QWidget *p) {
        auto *b = new CToolBoxButton(p);
        b->setText(QObject::tr("Encoding"));
        return b;
    });
    add("Tabs", "CBubbleTip", "bubbleTip", [](QWidget *p) {
        auto *t = new CBubbleTip(p);
        t->setText(QObject::tr("New: drag a layout onto a window to split it."));
        return t;
    });
    add("Tabs", "CLabel", "hoverable", [](QWidget *p) { return new CLabel(QObject::tr("Learn more"), p); });

    // Dialogs
    add("Dialogs", "CBaseDialog", "baseDialog", [](QWidget *p) {
        auto *d = embedded(new CBaseDialog(p));
        d->setTitle(QObject::tr("Device information"));
        d->contentLayout()->addWidget(new QLabel(QObject::tr("Model: IPC-2104, firmware 5.6.2"), d->contentWidget()));
        return d;
    });
    // The edit is created first, but the order in the layout is set by the addWidget() calls,
    // which put the label ahead of it. Both belong to the content widget, not to the dialog
    // itself.
    add("Dialogs", "CBaseDialogWithBottom", "confirmDialog", [](QWidget *p) {
        auto *d = embedded(new CBaseDialogWithBottom(p));
        d->setTitle(QObject::tr("Rename"));
        auto *name = new CLineEdit(d->contentWidget());
        name->setText(QObject::tr("Front door"));
        d->contentLayout()->addWidget(new QLabel(QObject::tr("New name"), d->contentWidget()));
        d->contentLayout()->addWidget(name);
        return d;
    });
    add("Dialogs", "CChaseDialog", "still", [](QWidget *p) { return embedded(new CChaseDialog(p)); });
    add("Dialogs", "CWarningDlg", "confirmDialog", [](QWidget *p) {
        auto *d = embedded(new CWarningDlg(p));
        d->setMessage(QObject::tr("Deleting the device also deletes its recording schedule. Continue?"));
        return d;
    });
    // The file names carry the moment of sampleTime(), 2024-05-21 10:15:00, as plain text, so they
    // have to be changed by hand if that moment changes. No file is read or written to set up the
    // entry.
    add("Dialogs", "CInformationDlg", "informationDialog", [](QWidget *p) {
        auto *d = embedded(new CInformationDlg(p));
        d->setFiles({QStringLiteral("D:/Video/Snapshots/Camera01_20240521_101500.jpg"),
                     QStringLiteral("D:/Video/Snapshots/Camera02_20240521_101500.jpg")});
        return d;
    });
    add("Dialogs", "CRightBottomInformationDlg", "rightBottomInformationDialog", [](QWidget *p) {
        auto *d = embedded(new CRightBottomInformationDlg(p));
        d->setEntries({QObject::tr("Motion detected on Camera 03"), QObject::tr("Camera 05 went offline")});
        return d;
    });
    add("Dialogs", "CPrintCaptureDialog", "confirmDialog", [](QWidget *p) {
        auto *d = embedded(new CPrintCaptureDialog(p));
        d->setPicture(sampleSnapshot(QSize(320, 180)));
        return d;
    });
    add("Dialogs", "TipDialog", "tipDialog", [](QWidget *p) { return embedded(new TipDialog(p)); });
    add("Dialogs", "TipDialogWithoutButton", "tipDialogWithoutButton",
        [](QWidget *p) { return embedded(new TipDialogWithoutButton(p)); });
    add("Dialogs", "ProgressDialogWithClose", "progressDialogWithClose", [](QWidget *p) {
        auto *d = embedded(new ProgressDialogWithClose(p));
        d->setValue(50);
        return d;
    });

    // Calendar
    add("Calendar", "CCalendarView", "calendarView", [](QWidget *p) { return new CCalendarView(p); });
    add("Calendar", "CCalendarWidget", "calendarWidget", [](QWidget *p) { return new CCalendarWidget(p); });
    add("Calendar", "CBeginEndCalendarWidget", "still", [](QWidget *p) { return new CBeginEndCalendarWidget(p); });
    add("Calendar", "CCalendarTimeWidget", "still", [](QWidget *p) { return new CCalendarTimeWidget(p); });
    // The five pop-ups from here on share one plan; each is a frame with a table of cells to
    // choose from. They differ in the value chosen: year, month (twice), hour and minute.
    add("Calendar", "CYearTimeEditPopup", "cellPopup", [](QWidget *p) { return new CYearTimeEditPopup(p); });
    add("Calendar", "CMonthTimeEditPopup", "cellPopup", [](QWidget *p) { return new CMonthTimeEditPopup(p); });
    add("Calendar", "CMonthEidtPopup", "cellPopup", [](QWidget *p) { return new CMonthEidtPopup(p); });
    add("Calendar", "CHourTimeEditPopup", "cellPopup", [](QWidget *p) { return new CHourTimeEditPopup(p); });
    add("Calendar", "CMinuteTimeEditPopup", "cellPopup", [](QWidget *p) { return new CMinuteTimeEditPopup(p); });
    add("Calendar", "C3TimeEdit", "timeEdit", [](QWidget *p) { return new C3TimeEdit(p); });

    // TimeSlider
    add("TimeSlider", "CSingleChartView", "singleChartView", [](QWidget *p) {
        auto *v = new CSingleChartView(p);
        v->setCurrentTime(sampleTime());
        v->setRecords(sampleRecords(v->currentTime(), 0));
        // Tagged moments half-way between the ten-minute ticks: a flag stands
        // on the scale, clear of its labels.
        v->setTags({v->currentTime().addSecs(-1200), v->currentTime().addSecs(1200)});
        return v;
    });
    add("TimeSlider", "CMultiChartView", "multiChartView", [](QWidget *p) { return multiChart(p, false); });
    // A second entry for the same class, told apart by its variant name. It is found only when
    // that name is asked for, as a search without a variant stops at the entry above.
    add(
        "TimeSlider", "CMultiChartView", "multiChartView", [](QWidget *p) { return multiChart(p, true); },
        "SimplifyMultiChartView");
    add("TimeSlider", "CTimeSliderFilterPopup", "still", [](QWidget *p) { return new CTimeSliderFilterPopup(p); });

    // Sliders
    add("Sliders", "CSlider", "slider", [](QWidget *p) {
        auto *s = new CSlider(Qt::Horizontal, p);
        s->setValue(40);
        return s;
    });
    // The variant name is what separates this entry from the horizontal slider above, which has
    // none.
    add(
        "Sliders", "CSlider", "slider",
        [](QWidget *p) {
            auto *s = new CSlider(Qt::Vertical, p);
            s->setValue(40);
            return s;
        },
        "vertical");
    add("Sliders", "CVolumeWidget", "volumeWidget", [](QWidget *p) { return new CVolumeWidget(p); });
    add("Sliders", "CVolumeButton", "volumeButton", [](QWidget *p) { return new CVolumeButton(p); });

    // Schedule
    add("Schedule", "ScheduleFrame", "scheduleFrame", [](QWidget *p) { return new ScheduleFrame(p); });
    add("Schedule", "ScheduleDayPlanFrame", "still", [](QWidget *p) { return new ScheduleDayPlanFrame(p); });
    add("Schedule", "ScheduleWidget", "scheduleWidget", [](QWidget *p) { return new ScheduleWidget(p); });
    add("Schedule", "CRadioEditComb", "radioEditComb",
        [](QWidget *p) { return new CRadioEditComb(QObject::tr("Every"), QObject::tr("day(s)"), p); });
    // The view is the scene's parent because QGraphicsView does not own its scene. The scene is 24
    // columns of 24 pixels wide, 576 in all, and the bar runs from column 8 to column 18, that is
    // from x = 192 to 432. The view is 4 pixels larger than the scene each way, which leaves room
    // for a thin frame.
    add("Schedule", "CGraphicsView", "still", [](QWidget *p) {
        auto *v = new CGraphicsView(p);
        auto *scene = new QGraphicsScene(0, 0, 576, 140, v);
        scene->addRect(QRectF(8 * 24, 4, 10 * 24, 12), Qt::NoPen, QColor(0x2f, 0xb4, 0x4a));
        v->setScene(scene);
        v->setFixedSize(580, 144);
        return v;
    });
    return c;
}

} // namespace
} // namespace OxelGUIToolkit

const QVector<WidgetEntry> &widgetCatalogue()
{
    // A local static is initialised once, on first use, even if several threads arrive together.
    // The vector is const and lives until the program ends, so references and pointers to its
    // entries stay valid after the call.
    static const QVector<WidgetEntry> catalogue = OxelGUIToolkit::buildCatalogue();
    return catalogue;
}

// Written by hand and not collected from the entries, in the order in which buildCatalogue() adds
// the families. A new family has to be added here too, spelt exactly as in its entries, or callers
// that go through this list will not come to it.
QStringList widgetFamilies()
{
    return {QStringLiteral("Buttons"),    QStringLiteral("Frames"),     QStringLiteral("ComboBoxes"),
            QStringLiteral("Edits"),      QStringLiteral("CheckBoxes"), QStringLiteral("Menus"),
            QStringLiteral("ItemViews"),  QStringLiteral("PagedTable"), QStringLiteral("Bars"),
            QStringLiteral("Tabs"),       QStringLiteral("Dialogs"),    QStringLiteral("Calendar"),
            QStringLiteral("TimeSlider"), QStringLiteral("Sliders"),    QStringLiteral("Schedule")};
}

// The entries of one family in catalogue order, as copies that the caller may keep or change
// without touching the catalogue. The comparison is case-sensitive, and an unknown family gives an
// empty list.
QVector<WidgetEntry> widgetEntries(const QString &family)
{
    QVector<WidgetEntry> entries;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        if (family == QLatin1String(entry.family))
            entries.append(entry);
    }
    return entries;
}

// Looks an entry up by class name and, if wanted, by variant. The result points into the static
// catalogue, so the caller must not delete it; it is null if nothing matches and has to be checked
// before use.
const WidgetEntry *findWidgetEntry(const QString &className, const QString &variant)
{
    for (const WidgetEntry &entry : widgetCatalogue()) {
        // An empty variant accepts whichever entry of the class comes first: "CSlider" alone finds
        // the horizontal slider, and "CSlider" with "vertical" the second one. An entry without a
        // variant compares as an empty string, so asking for a named variant passes over it, and
        // "CPushButton" with "vertical" finds nothing.
        if (className == QLatin1String(entry.className)
            && (variant.isEmpty() || variant == QLatin1String(entry.variant)))
            return &entry;
    }
    return nullptr;
}
