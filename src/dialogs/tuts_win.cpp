#include "dialogs/tuts_win.h"

#include "dialogs/frmvict.h"
#include "platform/bevel.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/screen.h"
#include "platform/shownname.h"
#include "platform/store.h"
#include "platform/strings.h"
#include "table/failures.h"
#include "table/main_form.h"
#include "table/packtexts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString productKey = QStringLiteral("Software\\Halvorix\\Brenmoor");
const QString winnersSection = QStringLiteral("Winners");

constexpr int panelHeight = 24;
constexpr int rowPitch = panelHeight + 2;
constexpr int nameWidth = 240;
constexpr int scoreWidth = 62;

QString nameKey(int place) {
    return u"Name"_s + QString::number(place);
}

QString scoreKey(int place) {
    return u"Score"_s + QString::number(place);
}

TWinners readWinners() {
    TWinners table;
    platform::TRegIniFile reg(productKey);
    for (int n = 1; n <= winnerPlaces; ++n)
        table.winname[n] = reg.ReadString(winnersSection, nameKey(n), QString());
    for (int n = 1; n <= winnerPlaces; ++n) {
        table.winscore[n] = reg.ReadInteger(winnersSection, scoreKey(n), 0);
        if (table.winname[n].isEmpty())
            table.winscore[n] = emptyScore;
    }
    reg.Free();
    putinorder(table);
    return table;
}

void writeWinners(const TWinners &table) {
    platform::TRegIniFile reg(productKey);
    for (int n = winnerPlaces; n >= 1; --n) {
        reg.WriteString(winnersSection, nameKey(n), table.winname[n]);
        reg.WriteInteger(winnersSection, scoreKey(n), table.winscore[n]);
    }
    reg.Free();
}

} // namespace

bool qualifies(const TWinners &table, qint32 points) {
    const qint32 threshold =
        table.winname[winnerPlaces].isEmpty() ? 0 : table.winscore[winnerPlaces];
    return points >= threshold && points != 0;
}

void insertwinner(TWinners &table, qint32 score, const QString &name) {
    table.winname[winnerPlaces] = name;
    table.winscore[winnerPlaces] = score;
    for (int j = winnerPlaces - 1; j >= 1; --j) {
        if (table.winscore[j] < table.winscore[j + 1]) {
            std::swap(table.winscore[j], table.winscore[j + 1]);
            std::swap(table.winname[j], table.winname[j + 1]);
        }
    }
}

void putinorder(TWinners &table) {
    struct Entry {
        QString name;
        qint32 score;
    };
    std::array<Entry, winnerPlaces> entries;
    for (int n = 1; n <= winnerPlaces; ++n)
        entries[n - 1] = {table.winname[n], table.winscore[n]};
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return a.score > b.score;
    });
    for (int n = 1; n <= winnerPlaces; ++n) {
        table.winname[n] = entries[n - 1].name;
        table.winscore[n] = entries[n - 1].score;
    }
}

namespace {

// Pulls one coordinate 4 pixels inside the screen when the window crosses its far or near edge.
int keepInsideByFour(int position, int extent, int screenExtent) {
    constexpr int margin = 4;
    if (screenExtent < position + extent)
        return screenExtent - extent - margin;
    if (position < 0)
        return margin;
    return position;
}

} // namespace

QPoint centerform(const QRect &owner, QSize size, QSize screen) {
    const int left = owner.left() + owner.width() / 2 - size.width() / 2;
    const int top = owner.top() + owner.height() / 2 - size.height() / 2;
    return {keepInsideByFour(left, size.width(), screen.width()),
            keepInsideByFour(top, size.height(), screen.height())};
}

TFormwin::TFormwin(QWidget *parent)
    : platform::TDialogWindow(u"Победители"_s, 323, 223, platform::BorderStyle::Dialog, parent) {
    platform::setDesignFont(*this, u"MS Sans Serif"_s, 8);
    platform::setBackColor(*this, platform::clSilver);
    setObjectName(u"Formwin"_s);
    Bevel1 = platform::named(new platform::TBevel(this, {4, 4, 313, 193}), u"Bevel1"_s);
    Panelcapt = platform::named(
        new platform::TCaptionPanel(this, {8, 8, 305, 25}, platform::BevelStyle::Lowered),
        u"Panelcapt"_s);
    Panelcapt->setCaption(u"Победители"_s);
    Panelcapt->setToolTip(u"Очистка счета"_s);
    platform::setTextColor(*Panelcapt, platform::clMaroon);
    connect(Panelcapt, &platform::TCaptionPanel::clicked, this, [this] { clearscore(); });
    SpeedButton1 =
        platform::placed(new QPushButton(u"OK"_s, this), u"SpeedButton1"_s, {4, 200, 313, 21});
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    platform::setTextColor(*SpeedButton1, platform::clNavy);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
}

platform::TextTable TFormwin::textTable() {
    using platform::textStep;
    return {textStep(15, packtext::winnersCaption, Panelcapt, &platform::TCaptionPanel::setCaption),
            textStep(46, packtext::winnersCaption, static_cast<QWidget *>(this),
                     &QWidget::setWindowTitle),
            textStep(47, packtext::clearScoreHint, static_cast<QWidget *>(Panelcapt),
                     &QWidget::setToolTip)};
}

QString TFormwin::tableString(int n) const {
    return platform::loadStr(packtext::id(tablelang, n));
}

void TFormwin::showpage(std::uint8_t language, int ownerTop, int ownerLeft, int ownerHeight,
                        int ownerWidth) {
    tablelang = language;
    firstcreate();
    centerform(ownerTop, ownerLeft, ownerHeight, ownerWidth);
    platform::showModal(*this);
}

void TFormwin::buildpanels() {
    const QRect caption = Panelcapt->geometry();
    const int firstRow = caption.top() + caption.height() + 4;
    const int scoreLeft = caption.left() + nameWidth + 2;
    for (int i = 1; i <= winnerPlaces + 1; ++i) {
        const int top = firstRow + (i - 1) * rowPitch;
        auto *name = new platform::TCaptionPanel(
            this, {caption.left(), top, nameWidth, panelHeight}, platform::BevelStyle::Lowered);
        auto *score = new platform::TCaptionPanel(this, {scoreLeft, top, scoreWidth, panelHeight},
                                                  platform::BevelStyle::Lowered);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tablepanel[i] = name;
        tablepanel[i + winnerPlaces + 1] = score;
    }
    for (int k = 1; k <= 12; ++k) {
        platform::TCaptionPanel *panel = tablepanel[k];
        panel->setObjectName(u"tablepanel"_s + QString::number(k));
        panel->setFont(Panelcapt->font());
        const bool heading = k == 1 || k == winnerPlaces + 2;
        platform::setTextColor(*panel, heading ? platform::clNavy : QColor(Qt::black));
        panel->show();
    }
    setClientSize(Bevel1->width() + 2 * Bevel1->x(), height());
    panelsbuilt = true;
}

void TFormwin::firstcreate() {
    if (!panelsbuilt)
        buildpanels();
    tablepanel[1]->setCaption(tableString(packtext::bestFiveHeading));
    tablepanel[winnerPlaces + 2]->setCaption(tableString(packtext::sumHeading));
    loadtable();
}

void TFormwin::loadtable() {
    winners = readWinners();
    if (panelsbuilt)
        showscore();
}

void TFormwin::showscore() {
    tablepanel[winnerPlaces + 2]->setCaption(tableString(packtext::sumHeading));
    for (int n = 1; n <= winnerPlaces; ++n) {
        tablepanel[n + 1]->setCaption(platform::shownName(winners.winname[n]));
        const qint32 score = winners.winscore[n];
        tablepanel[n + winnerPlaces + 2]->setCaption(score == emptyScore ? QString()
                                                                         : QString::number(score));
    }
}

void TFormwin::newwinner(qint32 score, const QString &name) {
    TWinners updated = winners;
    insertwinner(updated, score, name);
    writeWinners(updated);
    winners = updated;
    if (panelsbuilt)
        showscore();
}

void TFormwin::clearscore() {
    const QString question = tableString(packtext::clearQuestionStart) +
                             tableString(packtext::bestScore) +
                             tableString(packtext::clearQuestionEnd);
    const QString caption =
        tableString(packtext::clearCaptionStart) + tableString(packtext::scores);
    if (platform::messageBox(question, caption, platform::MsgButtons::YesNo,
                             platform::MsgIcon::Question,
                             platform::MsgResult::No) != platform::MsgResult::Yes)
        return;
    try {
        writeWinners(TWinners{});
    } catch (const platform::StoreError &) {
        // The stored table is still there, so the dialog goes on showing it.
        platform::messageBox(failures::saveText, failures::caption, platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
        return;
    }
    winners = TWinners{};
    showscore();
    accept();
}

void TFormwin::centerform(int ownerTop, int ownerLeft, int ownerHeight, int ownerWidth) {
    move(::centerform({ownerLeft, ownerTop, ownerWidth, ownerHeight}, outerSize(),
                      platform::screenSize()));
}

void TFormwin::showEvent(QShowEvent *event) {
    if (!panelsbuilt)
        firstcreate();
    platform::TDialogWindow::showEvent(event);
}

void TFormwin::keyPressEvent(QKeyEvent *event) {
    event->accept();
    accept();
}

void TForm1::checkscore(int mode) {
    TFormwin &table = *windows.Formwin;
    try {
        // Another instance may offer its result at the same moment: the table is read, and the
        // result written into it, under the store's lock, so that neither result is lost.
        const platform::StoreLock lock(productKey);
        table.loadtable();
        if (!qualifies(table.table(), game.points))
            return;
        table.newwinner(game.points, game.gamer);
    } catch (const platform::StoreError &) {
        // At exit the main window reports a store that cannot be written, once for all.
        if (mode != 1)
            throw;
        platform::messageBox(failures::saveText, failures::caption, platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
        return;
    }
    if (mode != 1)
        return;
    const QRect outer = outerRect();
    windows.FormVict->pokaz(game.Language, 1, outer.left(), outer.top(), outer.width(),
                            outer.height());
    menuwinnClick();
}

void TForm1::menuwinnClick() {
    const QRect outer = outerRect();
    windows.Formwin->showpage(game.Language, outer.top(), outer.left(), outer.height(),
                              outer.width());
}

void TForm1::preparewinners() {
    windows.Formwin->firstcreate();
}
