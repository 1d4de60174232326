#include "table/main_form.h"

#include "platform/cursors.h"
#include "platform/messages.h"
#include "platform/panel.h"
#include "platform/picture.h"
#include "platform/statusbar.h"
#include "platform/store.h"
#include "table/failures.h"
#include "table/layout.h"
#include "table/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <utility>

namespace {

// The colour the table is painted in.
const QColor clGreen(0, 128, 0);

QAction *addItem(QMenu *menu, const QString &caption, QKeySequence shortcut = {}) {
    QAction *item = menu->addAction(caption);
    item->setShortcut(shortcut);
    return item;
}

} // namespace

TForm1::TForm1(TProgram &program) : program(program) {
    resize(730, 440);
    createMenus();
    createPopup();
    createTable();
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createMenus() {
    N1 = menuBar()->addMenu(u"&Файл"_qs);
    menuopt = addItem(N1, u"&Настройки"_qs);
    menudeck = addItem(N1, u"&Рубашка"_qs);
    N8 = N1->addSeparator();
    N13 = addItem(N1, u"&Помощь"_qs, Qt::Key_F1);
    N11 = addItem(N1, u"&О программе"_qs, Qt::Key_F12);
    N2 = N1->addSeparator();
    N3 = addItem(N1, u"В&ыход"_qs);

    N12 = menuBar()->addMenu(u"&Игра"_qs);
    N21 = addItem(N12, u"&Новая игра"_qs, Qt::Key_F2);
    N17 = N12->addSeparator();
    menurozd = addItem(N12, u"&Вернуть в колоду"_qs, Qt::Key_F4);
    menurozd->setVisible(false);
    menurozd->setEnabled(false);
    menupause = addItem(N12, u"&Пауза"_qs, Qt::Key_F5);
    menupause->setEnabled(false);
    N14 = N12->addSeparator();
    menunewgamer = addItem(N12, u"Новый игрок"_qs);
    N20 = N12->addSeparator();
    menuwinn = addItem(N12, u"Побе&дители"_qs, Qt::Key_F9);
    menupscore = N12->addSeparator();
    menupscore->setVisible(false);
    menunilscore = addItem(N12, u"&Обнулить счёт"_qs);
    menunilscore->setVisible(false);

    N4 = menuBar()->addMenu(u"Тест"_qs);
    N131 = addItem(N4, u"Всегда правильно"_qs);
    N131->setCheckable(true);

    connect(menuopt, &QAction::triggered, this, [this] { menuoptClick(); });
    connect(menudeck, &QAction::triggered, this, [this] { menudeckClick(); });
    connect(N13, &QAction::triggered, this, [this] { N13Click(); });
    connect(N11, &QAction::triggered, this, [this] { N11Click(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(N21, &QAction::triggered, this, [this] { N21Click(); });
    connect(menurozd, &QAction::triggered, this, [this] { menurozdClick(); });
    connect(menupause, &QAction::triggered, this, [this] { menupauseClick(); });
    connect(menunewgamer, &QAction::triggered, this, [this] { menunewgamerClick(); });
    connect(menuwinn, &QAction::triggered, this, [this] { menuwinnClick(); });
    connect(menunilscore, &QAction::triggered, this, [this] { menunilscoreClick(); });
    connect(N131, &QAction::triggered, this, [this] { N131Click(); });
}

void TForm1::createPopup() {
    // The pop-up's shortcuts only show beside its items: the same keys of the main menu do
    // the work, so the window never sees one key bound twice.
    Popup1 = new QMenu(this);
    poppause = addItem(Popup1, u"&Пауза"_qs, Qt::Key_F5);
    poppause->setEnabled(false);
    N15 = Popup1->addSeparator();
    N9 = addItem(Popup1, u"&Новая игра"_qs, Qt::Key_F2);
    connect(poppause, &QAction::triggered, this, [this] { menupauseClick(); });
    connect(N9, &QAction::triggered, this, [this] { N21Click(); });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Popup1->popup(mapToGlobal(at)); });
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TForm1::createTable() {
    // The client area is table-green too, and a click on it counts as a click on the table.
    auto *client = new platform::TPanel(this);
    client->setColor(clGreen);
    setCentralWidget(client);
    connect(client, &platform::TPanel::clicked, this, [this](QObject *s) { PanelMainClick(s); });

    PanelMain = new platform::TPanel(client);
    PanelMain->setColor(clGreen);
    PanelMain->setGeometry(8, 12, tablePanelWidth, tablePanelHeight);
    connect(PanelMain, &platform::TPanel::clicked, this, [this](QObject *s) { PanelMainClick(s); });

    ImageNew = new platform::TImage(PanelMain);
    ImageNew->setGeometry(250, 250, cardWidth, cardHeight);
    ImageNew->setPicture(QImage(u":/pictures/impusto.png"_qs));
    connect(ImageNew, &platform::TImage::clicked, this, [this] { Image2Click(); });

    StatusGameBar = new platform::TStatusBar(
        {{100, Qt::AlignLeft}, {200, Qt::AlignLeft}, {50, Qt::AlignRight}}, this);
    QFont font = StatusGameBar->font();
    font.setPointSize(8);
    StatusGameBar->setFont(font);
    setStatusBar(StatusGameBar);

    TimerGame = new QTimer(this);
    TimerGame->setInterval(1000);
    connect(TimerGame, &QTimer::timeout, this, [this] { TimerGameTimer(); });
}

// The menu and the status bar keep the look of the desktop; the client area is the table.
QColor TForm1::tableColor() const {
    return centralWidget()->palette().color(QPalette::Window);
}

QRect TForm1::outerRect() const {
    return frameGeometry();
}

void TForm1::setOuterRect(const QRect &rect) {
    const QSize frame = frameGeometry().size() - size();
    move(rect.topLeft());
    resize(rect.size() - frame);
    // Until the window manager has framed the window its frame counts as nothing, and the
    // place is taken for the client area's. Both are put right once the frame is known, or the
    // window would creep by its frame every run.
    pendingOuterRect = frame == QSize(0, 0) ? std::optional(rect) : std::nullopt;
}

void TForm1::fitToKnownFrame() {
    const QSize frame = frameGeometry().size() - size();
    if (frame == QSize(0, 0))
        return;
    const QRect outer = *std::exchange(pendingOuterRect, std::nullopt);
    move(outer.topLeft());
    resize(outer.size() - frame);
}

QSize TForm1::clientSize() const {
    const int status = StatusGameBar->isVisible() ? StatusGameBar->height() : 0;
    return {centralWidget()->width(), centralWidget()->height() + status};
}

void TForm1::FormCreate() {
    game.gamer = u"none"_qs;
    game.gamerasked = false;
    game.cardscreated = false;
    game.iniloaded = false;
    game.gameon = false;
    game.uninstalled = false;
    game.msgtext.reserve(250);
    game.msgcaption.reserve(250);
}

void TForm1::FormShow() {
    const QPixmap hand(u":/cursors/ruka.png"_qs);
    platform::registerCursor(handCursor, hand.isNull() ? QCursor(Qt::PointingHandCursor)
                                                       : QCursor(hand, 10, 6));
    if (!game.iniloaded)
        readwriteini(0);
    const QRect outer = outerRect();
    program.aboutform.firstshow(game.Language, outer.left(), outer.top(), outer.width(),
                                outer.height());
}

void TForm1::FormResize() {
    const int status = StatusGameBar->isVisible() ? StatusGameBar->height() : 0;
    PanelMain->move(tablePanelPosition(clientSize(), status));
}

void TForm1::FormClose() {
    if (game.uninstalled)
        return;
    checkscore(0);
    try {
        readwriteini(1);
    } catch (const std::exception &) {
        platform::messageBox(failures::saveText, failures::caption, platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
    }
}

void TForm1::N3Click() {
    close();
}

void TForm1::setpopup() {
    setContextMenuPolicy(game.ShowPopUp ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    // Any change of the client area, the status bar's included, shows as a resize of the table.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FormResize();
    if (watched == this && pendingOuterRect)
        fitToKnownFrame();
    // The window sees every key before the focused control does. A key that travels up
    // through its parents passes here once per widget; both handlers only set a flag.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyPress)
                FormKeyDown(key->key(), key->modifiers());
            else
                FormKeyUp(key->key(), key->modifiers());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
    emit closed();
}
