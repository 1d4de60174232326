#include "window/main_form.h"

#include "dialogs/failurebox.h"
#include "dialogs/tuts_win.h"
#include "pictures/Formbank.h"
#include "platform/core/placement.h"
#include "platform/widgets/announcer.h"
#include "platform/widgets/application.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/latealt.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/statusbar.h"
#include "play/dealsolver.h"
#include "table/layout.h"
#include "table/packtexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

TForm1::TForm1(platform::TApplication &application)
    : tableview(createTable(*this)), gamemodel(*tableview, *this), game(gamemodel.state()),
      Application(application), dealsolver(new DealSolver(this)), stats(loadStatistics()),
      tablechoices(loadTableChoices()) {
    setObjectName(u"Form1"_s);
    resize(defaultWindowWidth, defaultWindowHeight);
    tableview->showGame(gamemodel);
    createMenus();
    menufit->setChecked(tablechoices.fitted);
    menuglide->setChecked(tablechoices.gliding);
    tableview->setGliding(tablechoices.gliding);
    createStatusBar();
    describeStatusBar();
    tableview->announceBy(*announcer);
    connect(dealsolver, &DealSolver::endedDealSolved, this, &TForm1::endedDealSolved);
    connect(dealsolver, &DealSolver::hintFound, this, &TForm1::hintFound);
    qApp->installEventFilter(this);
    // A screen reader can hand the Alt of Alt+G back after the menu it opened: kept open.
    new platform::TLateAltGuard(this);
}

// A failed write of the statistics calls back to the window, so the writes end first.
TForm1::~TForm1() {
    settleStatistics();
    firstFramePaging.ended().wait();
}

void TForm1::attachWindows(const TWindows &others) {
    windows = others;
    tableview->usePictures(*windows.BankForm);
}

platform::TextTable TForm1::textTable() {
    platform::TextTable steps = menuTexts();
    steps.insert(
        steps.end(),
        {platform::textStep(17, packtext::mainCaption, static_cast<QWidget *>(this),
                            &QWidget::setWindowTitle),
         {18, packtext::applicationTitle,
          [this](const QString &title) { Application.Title = title; }},
         {48, packtext::helpFile, [this](const QString &file) { Application.HelpFile = file; }}});
    return steps;
}

TTableView *TForm1::createTable(TForm1 &form) {
    // The client area is table-green too, and a click on it counts as a click on the table.
    auto *client = new platform::TPanel(&form);
    client->setColor(tableGreen);
    form.setCentralWidget(client);
    connect(client, &platform::TPanel::clicked, &form,
            [&form](QObject *s) { form.PanelMainClick(s); });

    auto *table = new TTableView(client, form);
    connect(table, &platform::TPanel::clicked, &form,
            [&form](QObject *s) { form.PanelMainClick(s); });
    connect(table, &TTableView::cardClicked, &form, [&form](QObject *s) { form.ImageClick(s); });
    connect(table, &TTableView::stockImageClicked, &form, [&form] { form.Image2Click(); });
    return table;
}

void TForm1::createStatusBar() {
    StatusGameBar = new platform::TStatusBar(
        {{100, Qt::AlignLeft}, {200, Qt::AlignLeft}, {50, Qt::AlignRight}}, this);
    platform::setDesignFont(*StatusGameBar, platform::msSansSerif, 8);
    StatusGameBar->setObjectName(u"StatusGameBar"_s);
    setStatusBar(StatusGameBar);
    announcer = new platform::TAnnouncer(StatusGameBar);

    TimerGame = new QTimer(this);
    TimerGame->setObjectName(u"TimerGame"_s);
    TimerGame->setInterval(1000);
    connect(TimerGame, &QTimer::timeout, this, [this] { TimerGameTimer(); });
}

// The menu and the status bar keep the look of the desktop; the client area is the table.
QColor TForm1::tableColor() const {
    return tableview->tableColor();
}

QRect TForm1::outerRect() const {
    return outerRectOf(geometry(), platform::windowFrame(*this));
}

void TForm1::setOuterRect(const QRect &rect) {
    pendingOuterRect = shrinkToArea(rect, platform::availableArea());
    setGeometry(placeOuterRect(*pendingOuterRect, platform::windowFrame(*this)).client);
}

// The window manager frames the window some time after it is shown, reports the frame when it
// likes and may place the window on its own meanwhile. So the client area is placed again on
// every event of the window until a plausible frame is known and the window shows exactly
// there; only then is the place left to the player.
void TForm1::fitToKnownFrame() {
    const ClientPlacement placement =
        placeOuterRect(*pendingOuterRect, platform::windowFrame(*this));
    if (!placement.settled)
        return;
    if (geometry() != placement.client)
        setGeometry(placement.client);
    else if (windowHandle() && windowHandle()->isExposed())
        pendingOuterRect.reset();
}

QSize TForm1::clientSize() const {
    const int status = StatusGameBar->isVisible() ? StatusGameBar->height() : 0;
    return {centralWidget()->width(), centralWidget()->height() + status};
}

void TForm1::FormShow() {
    tableview->picturesForRatio(devicePixelRatioF());
    if (!game.iniloaded)
        readwriteini(0);
    // Fitted, the table is drawn for the first frame at its size in the window.
    tableview->setFitted(tablechoices.fitted, centralWidget()->rect());
    // The splash follows in setVisible, once the window itself has gone to the window system.
    splashDue = true;
}

void TForm1::FormResize() {
    if (tableview->fitted()) {
        tableview->areaChanged(centralWidget()->rect());
        return;
    }
    const int status = StatusGameBar->isVisible() ? StatusGameBar->height() : 0;
    tableview->move(tablePanelPosition(clientSize(), status));
}

void TForm1::FormClose() {
    if (game.uninstalled)
        return;
    // Both go to the same store: a failure of either is reported once, and the settings are
    // saved even when the winners table could not be.
    bool failed = false;
    try {
        checkscore(0);
    } catch (const std::exception &) {
        failed = true;
    }
    try {
        readwriteini(1);
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed)
        showSaveFailure();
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
    if (watched == this && event->type() == QEvent::ScreenChangeInternal)
        tableview->picturesForRatio(devicePixelRatioF());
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

void TForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tableview->refocusMark();
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // The window manager starts framing the main window now. Meanwhile the memory of its first
    // frame is paged in, and the splash is made and drawn, so the main window's first frame
    // waits for neither. show() still returns with both on screen.
    if (visible && !firstFrameReadied) {
        firstFrameReadied = true;
        firstFramePaging = platform::readyFirstFrame(*this);
    }
    if (visible && splashDue) {
        splashDue = false;
        showsplash();
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
    emit closed();
}
