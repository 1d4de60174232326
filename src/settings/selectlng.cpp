#include "settings/selectlng.h"

#include "platform/core/strings.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/rowbutton.h"
#include "platform/widgets/screen.h"
#include "table/packtexts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int columns = 2;
// Room above the first row for the group's caption, and around the rows.
constexpr int captionRoom = 14;
constexpr int margin = 4;

// Texts outside the packs: the prompt in every language, the group's caption.
constexpr int promptIds[] = {991, 992, 993};
constexpr int groupCaptionId = 994;
constexpr int maxPacks = 6;
// The height of the group for one, two or three rows of packs.
constexpr int rowHeights[] = {40, 60, 80};
// The space between the group, the button and the bottom of the window.
constexpr int gap = 8;

// A pack's help file name is also the mark that it exists.
bool packPresent(int pack) {
    return !platform::loadStr(packtext::id(pack, packtext::helpFile)).isEmpty();
}

// An item of a radio group answers a click anywhere in its row, not only on its text.
using TRadioItem = platform::TRowButton<QRadioButton>;

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), buttons(new QButtonGroup(this)) {}

void TRadioGroup::clearItems() {
    for (QAbstractButton *button : buttons->buttons()) {
        buttons->removeButton(button);
        delete button;
    }
}

void TRadioGroup::addItem(const QString &text) {
    auto *button = new TRadioItem(text, this);
    buttons->addButton(button, count());
    button->installEventFilter(this);
    button->show();
    arrange();
}

int TRadioGroup::count() const {
    return static_cast<int>(buttons->buttons().size());
}

QRadioButton *TRadioGroup::item(int index) const {
    return qobject_cast<QRadioButton *>(buttons->button(index));
}

int TRadioGroup::itemIndex() const {
    return buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton *button = buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go by itself.
    buttons->setExclusive(false);
    for (QAbstractButton *button : buttons->buttons())
        button->setChecked(false);
    buttons->setExclusive(true);
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    // Qt moves among radio buttons by where they lie, so Down from the foot of a column
    // would reach nothing.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step(watched, 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step(watched, -1);
        return true;
    default:
        return false;
    }
}

void TRadioGroup::step(QObject *from, int by) {
    const int items = count();
    const int at = buttons->id(qobject_cast<QAbstractButton *>(from));
    if (items == 0 || at < 0)
        return;
    QRadioButton *next = item((at + by + items) % items);
    next->setFocus(Qt::TabFocusReason);
    next->setChecked(true);
}

void TRadioGroup::arrange() {
    const int rows = std::max(1, (count() + columns - 1) / columns);
    const int columnWidth = (width() - 2 * margin) / columns;
    const int rowHeight = (height() - captionRoom - margin) / rows;
    for (int i = 0; i < count(); ++i)
        item(i)->setGeometry(margin + i % columns * columnWidth,
                             captionRoom + i / columns * rowHeight, columnWidth, rowHeight);
}

TFormSelLang::TFormSelLang(QWidget *parent)
    : platform::TDialogWindow(u"Select Language"_s, 286, 133, platform::BorderStyle::ToolWindow,
                              parent) {
    setObjectName(u"FormSelLang"_s);
    HelpContext = 101;
    platform::setDesignFont(*this, platform::msSansSerif, 8);
    FormCreate();
}

// Made for the first showing, which only the first runs have.
void TFormSelLang::createControls() {
    Bevel1 = platform::named(new platform::TBevel(this, rect()), u"Bevel1"_s);
    Memo1 = platform::placed(new QPlainTextEdit(this), u"Memo1"_s, {4, 4, 277, 53});
    Memo1->setReadOnly(true);
    // The prompt is read as the name of the choice; the keyboard goes to the choice itself.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each prompt takes two lines at the designed width; only without a margin do all four
    // lines fit the designed height.
    Memo1->document()->setDocumentMargin(0);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(face);
    RadioGroup1 =
        platform::placed(new TRadioGroup(this), u"RadioGroup1"_s, {4, 56, 277, rowHeights[0]});
    BtnOK = platform::placed(new QPushButton(u"OK"_s, this), u"BtnOK"_s, {4, 104, 277, 21});
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
}

void TFormSelLang::FormCreate() {
    // A choice must be made through the button: no system menu, no close or help button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                   ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
}

void TFormSelLang::BtnOKClick() {
    close();
}

void TFormSelLang::pokaz(int p, int &chosen) {
    ensureBuilt();
    fillPrompt();
    const int packs = fillPacks();
    layOut();
    RadioGroup1->setItemIndex(std::clamp(p - 1, -1, packs - 1));
    RadioGroup1->item(std::max(0, RadioGroup1->itemIndex()))->setFocus();
    placeBy([](QSize outer) {
        const QSize screen = platform::screenSize();
        return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    });
    platform::showModal(*this);
    chosen = RadioGroup1->itemIndex() + 1;
}

void TFormSelLang::fillPrompt() {
    Memo1->clear();
    for (const int id : promptIds)
        Memo1->appendPlainText(platform::loadStr(id));
    // Appending scrolls to the end; the prompt is read from its first line.
    Memo1->moveCursor(QTextCursor::Start);
    RadioGroup1->setTitle(platform::loadStr(groupCaptionId));
    RadioGroup1->setAccessibleName(Memo1->toPlainText().simplified());
}

// Offers packs 1 and 2 and each further pack whose predecessors are all present.
int TFormSelLang::fillPacks() {
    RadioGroup1->clearItems();
    int packs = 2;
    while (packs < maxPacks && packPresent(packs + 1))
        ++packs;
    for (int pack = 1; pack <= packs; ++pack)
        RadioGroup1->addItem(platform::loadStr(packtext::id(pack, packtext::packName)));
    RadioGroup1->resize(RadioGroup1->width(), rowHeights[(packs + 1) / columns - 1]);
    return packs;
}

void TFormSelLang::layOut() {
    const QRect group = RadioGroup1->geometry();
    BtnOK->move(BtnOK->x(), group.top() + group.height() + gap);
    setClientSize(width(), BtnOK->geometry().bottom() + 1 + gap);
    Bevel1->setGeometry(rect());
}
